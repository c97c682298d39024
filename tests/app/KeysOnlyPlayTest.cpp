#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/GameHost.h"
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
#include "platform/render/Letterbox.h"
#include "platform/render/WindowInput.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

// The keys a person presses, by name, and the text typed.
enum class Key { Enter, Tab, Escape, K, X, CtrlQ };

// The keyboard of one of the two targets, as the player's only device.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual input::IInputDevice& device() = 0;
    virtual void Press(Key key) = 0;
    virtual void Type(std::string_view text) = 0;
    // The picture of the target at this moment, as its text where it has some.
    virtual std::string Look(const engine::ScreenFocus& focus) = 0;
};

// The terminal: its key bytes through the terminal's decoder, its picture a grid of characters.
class TerminalKeyboard final : public Keyboard {
public:
    explicit TerminalKeyboard(const input::InputConfig& config) : _keyboard(config) {}
    input::IInputDevice& device() override { return _keyboard; }
    void Press(Key key) override {
        static constexpr std::string_view kBytes[] = {"\r", "\t", "\x1b", "k", "x", "\x11"};
        _keyboard.Feed(kBytes[static_cast<int>(key)]);
    }
    void Type(std::string_view text) override { _keyboard.Feed(text); }
    std::string Look(const engine::ScreenFocus& focus) override {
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

// The window: the SDL events its keys and typing send, its picture the image it shows.
class WindowKeyboard final : public Keyboard {
public:
    input::IInputDevice& device() override { return _window; }
    void Press(Key key) override {
        static constexpr SDL_Scancode kScancodes[] = {SDL_SCANCODE_RETURN, SDL_SCANCODE_TAB,
                                                      SDL_SCANCODE_ESCAPE, SDL_SCANCODE_K,
                                                      SDL_SCANCODE_X,      SDL_SCANCODE_Q};
        SDL_Event event{};
        event.key.keysym.scancode = kScancodes[static_cast<int>(key)];
        event.key.keysym.sym = key == Key::CtrlQ ? SDLK_q : SDLK_UNKNOWN;  // the window reads scancodes
        event.key.keysym.mod = key == Key::CtrlQ ? KMOD_LCTRL : KMOD_NONE;
        for (const auto type : {SDL_KEYDOWN, SDL_KEYUP}) {  // let go before the next frame
            event.type = type;
            _window.Handle(event, kView);
        }
    }
    void Type(std::string_view text) override {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        text.copy(event.text.text, sizeof event.text.text - 1);
        _window.Handle(event, kView);
    }
    std::string Look(const engine::ScreenFocus& focus) override {
        render::Image image(540, 960);
        render::FontLibrary fonts;
        render::ImageTarget target(image, fonts);
        render::InterfaceRenderer interface;
        interface.focus(&focus);
        interface.Draw(target);
        int framed = 0;  // the focus frame's yellow
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                framed += image.At(x, y).r > 240 && image.At(x, y).g > 190 && image.At(x, y).b < 60 ? 1 : 0;
        return framed > 200 ? "a control is framed" : "";
    }
    bool quitRequested() const { return _window.quitRequested(); }

private:
    inline static const render::Letterbox kView{540, 960, 540, 960};  // the window at the picture's size
    render::WindowInput _window;
};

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
    KeysOnlyPlayTest() {
        HostOptions options;
        options.assetsFolder = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";
        options.seed = 5;
        options.dataDirectory = folder.path() / "data";
        options.advertisementSeconds = 0.5f;
        host = std::make_unique<GameHost>(options, nullptr, [](SettingsAsset& settings) {
            settings.GeneralSettings.MatchTimeSeconds = 5.0f;
            settings.GeneralSettings.PlayerCount = 3;
        });
        if (GetParam() == Target::Terminal)
            keyboard = std::make_unique<TerminalKeyboard>(host->inputManager().config());
        else
            keyboard = std::make_unique<WindowKeyboard>();
        host->inputManager().AddDevice(keyboard->device());
        bus = host->application().Resolve<signals::SignalBus>();
        bus->Subscribe(&counts, &Counts::OnXpDoubled);
        bus->Subscribe(&counts, &Counts::OnStartGame);
        bus->Subscribe(&counts, &Counts::OnOpenSkins);
    }
    ~KeysOnlyPlayTest() override {
        bus->Unsubscribe(&counts, &Counts::OnXpDoubled);
        bus->Unsubscribe(&counts, &Counts::OnStartGame);
        bus->Unsubscribe(&counts, &Counts::OnOpenSkins);
        host->inputManager().RemoveDevice(keyboard->device());
    }

    // Runs frames until `done`, for at most `seconds` of the clock.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30.0) {
        const double until = host->engine().clock().time() + seconds;
        while (!done() && host->engine().clock().time() < until)
            host->engine().RunFrame();
        return done();
    }
    void Run(double seconds) {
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
    bool Shown(std::string_view scene, std::string_view path) {
        const engine::Scene* screens = host->engine().scenes().GetSceneByName(scene);
        const engine::SceneObject* object = screens ? screens->Find(path) : nullptr;
        return object != nullptr && object->activeInHierarchy();
    }
    std::string Text(std::string_view scene, std::string_view path) {
        const engine::SceneObject* object = host->engine().scenes().GetSceneByName(scene)->Find(path);
        return object->GetComponent<engine::TextLabel>()->text();
    }
    bool KeysOn(const char* category) {
        return host->inputManager().GetPlayer(0).IsCategoryEnabled(
            host->inputManager().config().categoryIds.at(category));
    }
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

    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<Keyboard> keyboard;
    std::shared_ptr<signals::SignalBus> bus;
    Counts counts;
};

TEST_P(KeysOnlyPlayTest, ANewPlayerNamesClaimsLooksAtTheSkinsAndPlaysTwoMatchesWithKeysAlone) {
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
    Press(Key::K);
    Press(Key::Tab);
    EXPECT_EQ(Selected(), "DoubleButton");
    EXPECT_NE(keyboard->Look(focus()), "") << "the picture shows where the focus is";
    Press(Key::Enter);
    EXPECT_EQ(counts.skins, 0) << "K opens no skins over the daily reward";
    EXPECT_EQ(counts.starts, 0) << "Enter starts no match under it";
    EXPECT_EQ(Text("DailyReward", "DailyReward/DailyRewardScreen/Window/Day1/Count"), "x20")
        << "claimed doubled";
    Press(Key::Tab);
    Press(Key::Enter);  // Close, before the window would close by itself
    ASSERT_TRUE(RunUntil([&] { return !Shown("DailyReward", kRewardWindow); }, 0.35));
    EXPECT_EQ(counts.starts, 0);

    const std::string menu = keyboard->Look(focus());
    if (GetParam() == Target::Terminal) {
        EXPECT_NE(menu.find("K Skins"), std::string::npos) << "the start menu's key line\n" << menu;
    }
    EXPECT_EQ(Selected(), "Play");
    Press(Key::K);
    ASSERT_TRUE(Shown("StartScreen", "StartScreenUi/Skins"));
    Press(Key::Escape);
    ASSERT_TRUE(RunUntil([&] { return KeysOn("StartMenuMap"); }, 1.0));

    for (int match = 1; match <= 2; ++match) {
        Press(Key::Enter);
        ASSERT_TRUE(RunUntil([&] { return KeysOn("TimeoutMap"); })) << "match " << match;
        Press(match == 1 ? Key::X : Key::Enter);  // doubles the experience, then goes on
        ASSERT_TRUE(RunUntil([&] { return KeysOn("StartMenuMap"); }, 5.0)) << "match " << match;
    }
    EXPECT_EQ(counts.starts, 2);
    EXPECT_EQ(counts.doubled, 1);
    if (auto* window = dynamic_cast<WindowKeyboard*>(keyboard.get())) {
        keyboard->Press(Key::CtrlQ);
        EXPECT_TRUE(window->quitRequested());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, KeysOnlyPlayTest, ::testing::Values(Target::Terminal, Target::Window),
                         [](const auto& info) {
                             return info.param == Target::Terminal ? "Terminal" : "Window";
                         });

}  // namespace
}  // namespace crowd
