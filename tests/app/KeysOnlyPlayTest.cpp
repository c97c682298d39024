/*
 * Plays the game from the name form to the end of a second match with key presses alone, once
 * through terminal bytes and once through window events. The fixture builds a GameHost with short
 * matches and the Keyboard of the target; the test presses keys through it and runs engine frames
 * until a screen or an input category shows the effect. Signals counted on the host's bus show
 * whether a key also acted on a screen underneath. Where no virtual display can be started, the
 * window case is skipped.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameHost.h"
#include "app/GameView.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/input/InputManager.h"
#include "platform/input/KeyboardDevice.h"
#include "platform/render/CharacterGrid.h"
#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/render/ImageTarget.h"
#include "platform/render/InterfaceRenderer.h"
#include "platform/signals/SignalBus.h"
#include "tests/app/DemoCityOptions.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/TemporaryFolder.h"
#include "tests/platform/render/VirtualDisplay.h"

namespace crowd {
namespace {

// The keys a person presses, by name, and the text typed.
enum class Key { Enter, Tab, Escape, K, X, CtrlQ };

// The keyboard of one of the two targets, as the player's only device.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    // The device to add to the player's input; nullptr when the view brings its own.
    virtual input::IInputDevice* device() = 0;
    virtual void Press(Key key) = 0;
    virtual void Type(std::string_view text) = 0;
    // The picture of the target at this moment, as its text where it has some.
    virtual std::string Look(const engine::ScreenFocus& focus) = 0;
};

// The terminal: its key bytes through the terminal's decoder, its picture a grid of characters.
class TerminalKeyboard final : public Keyboard {
public:
    explicit TerminalKeyboard(const input::InputConfig& config) : _keyboard(config) {}
    input::IInputDevice* device() override { return &_keyboard; }
    void Press(Key key) override {
        // Indexed by the value of Key, so the order must follow the enum: CtrlQ is 5 and feeds
        // 0x11. A key added there needs its entry at the same place here and in the window's
        // scancodes.
        static constexpr std::string_view kBytes[] = {"\r", "\t", "\x1b", "k", "x", "\x11"};
        _keyboard.Feed(kBytes[static_cast<int>(key)]);
    }
    void Type(std::string_view text) override { _keyboard.Feed(text); }
    std::string Look(const engine::ScreenFocus& focus) override {
        // Grid and renderer are new for each look, so nothing from an earlier picture can stay in
        // the text.
        render::CharacterGrid grid(80, 20);
        render::InterfaceRenderer interface;
        interface.focus(&focus);
        interface.Draw(grid);
        std::string rows;
        for (int row = 0; row < grid.height(); ++row)
            rows += grid.RowText(row) + "\n";
        return rows;
    }

private:
    input::KeyboardDevice _keyboard;
};

// The window, open on a virtual display: its keys and typing are the events the X server would
// send it, its picture the image drawn for it.
class WindowKeyboard final : public Keyboard {
public:
    input::IInputDevice* device() override { return nullptr; }  // the window's own, in the view
    void Press(Key key) override {
        static constexpr SDL_Scancode kScancodes[] = {SDL_SCANCODE_RETURN, SDL_SCANCODE_TAB,
                                                      SDL_SCANCODE_ESCAPE, SDL_SCANCODE_K,
                                                      SDL_SCANCODE_X,      SDL_SCANCODE_Q};
        // Both events are only put in SDL's queue here; the frames that the fixture's Press runs
        // afterwards give the window time to read them.
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {  // let go before the next frame
            SDL_Event event{};
            event.type = type;
            event.key.windowID = SDL_GetWindowID(render::test_support::TheOpenWindow());
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.scancode = kScancodes[static_cast<int>(key)];
            event.key.keysym.sym = key == Key::CtrlQ ? SDLK_q : SDLK_UNKNOWN;  // the window reads scancodes
            event.key.keysym.mod = key == Key::CtrlQ ? KMOD_LCTRL : KMOD_NONE;
            SDL_PushEvent(&event);
        }
    }
    void Type(std::string_view text) override {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = SDL_GetWindowID(render::test_support::TheOpenWindow());
        // The event starts zeroed and its last byte is left alone, so the text stays
        // null-terminated; a longer text is cut to fit.
        text.copy(event.text.text, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
    }
    std::string Look(const engine::ScreenFocus& focus) override {
        render::Image image(540, 960);
        render::FontLibrary fonts;
        render::ImageTarget target(image, fonts);
        render::InterfaceRenderer interface;
        interface.focus(&focus);
        interface.Draw(target);
        int framed = 0;  // the focus frame's yellow
        // Counts pixels strong in red and green but nearly without blue: (255, 200, 0) counts,
        // white fails on its blue. More than 200 of them are needed, so a few stray yellow pixels
        // don't pass for a frame.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                framed += image.At(x, y).r > 240 && image.At(x, y).g > 190 && image.At(x, y).b < 60 ? 1 : 0;
        return framed > 200 ? "a control is framed" : "";
    }
};

// Tallies of bus signals. The tests compare them with the number of key presses meant to cause
// them, so an unwanted second effect shows up as a count too high.
struct Counts {
    void OnXpDoubled(const XpDoubledSignal&) { ++doubled; }
    void OnStartGame(const StartGameAction&) { ++starts; }
    void OnOpenSkins(const OpenSkinsAction&) { ++skins; }
    int doubled = 0;
    int starts = 0;
    int skins = 0;
};

enum class Target { Terminal, Window };

// A new player plays the whole game with keys alone: short matches of three crowds, so that every
// match runs to its time-out.
class KeysOnlyPlayTest : public ::testing::TestWithParam<Target> {
protected:
    // A constructor can't skip a test, so it returns early when there is no display and leaves
    // host null; SetUp and the destructor both go by that. The display must be in place before the
    // host and the view are made.
    KeysOnlyPlayTest() {
        if (GetParam() == Target::Window) {
            uncounted.emplace();
            display = render::test_support::VirtualDisplay::Start(server, "1280x1000");
            if (!display)
                return;
            here.emplace(*display);
        }
        HostOptions options = test_support::DemoCityOptions(folder.path() / "data", 5);
        options.advertisementSeconds = 0.5f;
        host = std::make_unique<GameHost>(options, nullptr, [](SettingsAsset& settings) {
            settings.GeneralSettings.MatchTimeSeconds = 5.0f;
            settings.GeneralSettings.PlayerCount = 3;
        });
        if (GetParam() == Target::Terminal) {
            // The host comes first because the terminal's decoder is built from the host's own
            // input configuration.
            keyboard = std::make_unique<TerminalKeyboard>(host->inputManager().config());
            host->inputManager().AddDevice(*keyboard->device());
        } else {
            keyboard = std::make_unique<WindowKeyboard>();
            view = std::make_unique<GameView>(*host, ViewSetup{true, nullptr, nullptr, {}});
        }
        bus = host->application().Resolve<signals::SignalBus>();
        bus->Subscribe(&counts, &Counts::OnXpDoubled);
        bus->Subscribe(&counts, &Counts::OnStartGame);
        bus->Subscribe(&counts, &Counts::OnOpenSkins);
    }
    // Everything tied to the host is undone while the host still lives. Members go in reverse
    // order of declaration, so keyboard would be destroyed before host, and the input manager must
    // have let go of its device by then.
    ~KeysOnlyPlayTest() override {
        if (!host)
            return;
        bus->Unsubscribe(&counts, &Counts::OnXpDoubled);
        bus->Unsubscribe(&counts, &Counts::OnStartGame);
        bus->Unsubscribe(&counts, &Counts::OnOpenSkins);
        view.reset();
        if (input::IInputDevice* device = keyboard->device())
            host->inputManager().RemoveDevice(*device);
    }
    void SetUp() override {
        if (!host)
            GTEST_SKIP() << "no X server could be started here (Debian: xvfb): the window is not tested";
    }

    // Runs frames until `done`, for at most `seconds` of the clock.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30.0) {
        // The limit is in seconds of the engine's clock. The condition is tested before each frame
        // and once more at the end, so one that already holds runs no frame, and one that comes
        // true in the last frame still counts.
        const double until = host->engine().clock().time() + seconds;
        while (!done() && host->engine().clock().time() < until)
            host->engine().RunFrame();
        return done();
    }
    void Run(double seconds) {
        // The condition never holds, so this simply runs frames until the time is up.
        RunUntil([] { return false; }, seconds);
    }
    // A key, then long enough for a terminal's key to count as let go.
    void Press(Key key) {
        keyboard->Press(key);
        Run(0.55);
    }
    void Type(std::string_view text) {
        keyboard->Type(text);
        Run(0.55);
    }
    // A scene or object that doesn't exist counts as not shown, so this can be polled before the
    // screen has been made.
    bool Shown(std::string_view scene, std::string_view path) {
        const engine::Scene* screens = host->engine().scenes().GetSceneByName(scene);
        const engine::SceneObject* object = screens ? screens->Find(path) : nullptr;
        return object != nullptr && object->activeInHierarchy();
    }
    // Unlike Shown, this needs the scene, the object and its label to exist; it checks none of
    // them.
    std::string Text(std::string_view scene, std::string_view path) {
        const engine::SceneObject* object = host->engine().scenes().GetSceneByName(scene)->Find(path);
        return object->GetComponent<engine::TextLabel>()->text();
    }
    // Tells whether player 0's keys of this category are on. The test waits for this before
    // pressing, as a screen may be visible before it listens.
    bool KeysOn(const char* category) {
        return host->inputManager().GetPlayer(0).IsCategoryEnabled(
            host->inputManager().config().categoryIds.at(category));
    }
    // Reads the profile from disk, so the name must really have been saved. A profile without a
    // name gives "", while text that isn't JSON makes parse throw.
    std::string SavedName() {
        return nlohmann::json::parse(
                   test_support::TemporaryFolder::Read(folder.path() / "data/PlayerState.json"))
            .value("Name", "");
    }
    const engine::ScreenFocus& focus() { return host->screenKeys().focus(); }
    std::string Selected() {
        const engine::ScreenFocus::Control* selected = focus().selected();
        return selected ? selected->part().sceneObject().name() : "";
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // view and the host go before the folder that holds their data, and before the display that
    // the window is open on.
    std::optional<render::test_support::WindowLeaksUncounted> uncounted;
    render::test_support::VirtualDisplay server;
    std::optional<std::string> display;
    std::optional<render::test_support::DisplayInThisProcess> here;
    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<Keyboard> keyboard;
    std::unique_ptr<GameView> view;
    std::shared_ptr<signals::SignalBus> bus;
    Counts counts;
};

TEST_P(KeysOnlyPlayTest, ANewPlayerNamesClaimsLooksAtTheSkinsAndPlaysTwoMatchesWithKeysAlone) {
    // The name form has to accept keys before anything is typed. "An" is refused as too short; the
    // added "n" makes "Ann", which shows that the refusal kept both the text and the focus.
    ASSERT_TRUE(RunUntil([&] { return KeysOn("EnterNameFormMap"); }));
    Type("An");
    Press(Key::Enter);
    EXPECT_EQ(Text("StartScreen", "StartScreenUi/NameForm/Error"), "Name is too short!");
    ASSERT_TRUE(Shown("StartScreen", "StartScreenUi/NameForm"));
    Type("n");  // the field kept the focus: the player types on
    Press(Key::Enter);
    EXPECT_EQ(SavedName(), "Ann");

    const char* kRewardWindow = "DailyReward/DailyRewardScreen";
    ASSERT_TRUE(RunUntil([&] { return Shown("DailyReward", kRewardWindow) && KeysOn("StartMenuMap"); }));
    EXPECT_EQ(Selected(), "ClaimButton");
    // K would open the skins from the start menu, whose keys are already on behind the reward. The
    // counters below show that the press had no such effect.
    Press(Key::K);
    Press(Key::Tab);
    EXPECT_EQ(Selected(), "CloseButton");
    EXPECT_NE(keyboard->Look(focus()), "") << "the picture shows where the focus is";
    Press(Key::Tab);  // round to Claim
    EXPECT_EQ(Selected(), "ClaimButton");
    Press(Key::Enter);
    EXPECT_EQ(counts.skins, 0) << "K opens no skins over the daily reward";
    EXPECT_EQ(counts.starts, 0) << "Enter starts no match under it";
    EXPECT_TRUE(Shown("DailyReward", "DailyReward/DailyRewardScreen/Window/Day1/ClaimedNow")) << "claimed";
    Press(Key::Tab);
    Press(Key::Enter);  // Close, before the window would close by itself
    // Press has already run 0.55 seconds, so the window gets about 0.9 seconds in all to
    // disappear. A longer wait could no longer tell the Close button from the window closing by
    // itself.
    ASSERT_TRUE(RunUntil([&] { return !Shown("DailyReward", kRewardWindow); }, 0.35));
    EXPECT_EQ(counts.starts, 0);

    const std::string menu = keyboard->Look(focus());
    if (GetParam() == Target::Terminal) {
        EXPECT_NE(menu.find("K Skins"), std::string::npos) << "the start menu's key line\n" << menu;
    }
    EXPECT_EQ(Selected(), "Play");
    // Now that the reward is gone, the same K that did nothing before must open the skins.
    Press(Key::K);
    ASSERT_TRUE(Shown("StartScreen", "StartScreenUi/Skins"));
    Press(Key::Escape);
    ASSERT_TRUE(RunUntil([&] { return KeysOn("StartMenuMap"); }, 1.0));

    // Each round starts at the start menu with Enter and must end there again. The wait for the
    // time-out may take the default 30 seconds, ample for a match of 5. Only the first round
    // presses X, hence two starts but one doubling below.
    for (int match = 1; match <= 2; ++match) {
        Press(Key::Enter);
        ASSERT_TRUE(RunUntil([&] { return KeysOn("TimeoutMap"); })) << "match " << match;
        Press(match == 1 ? Key::X : Key::Enter);  // doubles the experience, then goes on
        ASSERT_TRUE(RunUntil([&] { return KeysOn("StartMenuMap"); }, 5.0)) << "match " << match;
    }
    EXPECT_EQ(counts.starts, 2);
    EXPECT_EQ(counts.doubled, 1);
    // Only the window case has a view; in the terminal case this part is passed over.
    if (view) {
        Press(Key::CtrlQ);
        EXPECT_TRUE(view->finished()) << "Ctrl+Q ends the run in the window";
    }
}

// The returned word ends the test's name, so one target can be picked with a filter such as
// *Window.
INSTANTIATE_TEST_SUITE_P(Targets, KeysOnlyPlayTest, ::testing::Values(Target::Terminal, Target::Window),
                         [](const auto& info) {
                             return info.param == Target::Terminal ? "Terminal" : "Window";
                         });

}  // namespace
}  // namespace crowd
