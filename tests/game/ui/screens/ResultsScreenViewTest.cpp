/*
 * Runs the end-of-match screens from the real asset files and compares the text they put on
 * screen. The fixture loads the "Results" scene, hands the two view models to their holders and
 * collects the text view's lines. Tests fire signals on the world's bus, then call `Frame`, which
 * steps the scheduler and the engine together and gives back what was written. A frame in which
 * nothing shown has changed writes no line, so an empty result is also a check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/bindings/GameOverContextHolder.h"
#include "game/ui/bindings/KilledUiContextHolder.h"
#include "game/ui/bindings/ScreenBindings.h"
#include "platform/binding/BindingComponents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScreenTextView.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/input/InputConfig.h"
#include "platform/tween/TweenComponents.h"
#include "platform/tween/TweenRunner.h"
#include "tests/game/ui/screens/ResultsTestSupport.h"

namespace crowd {
namespace {

using test_support::ResultsWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The rows that `FinishFiveCrowdsOnTime` leads to. A and Hero tie on 12 and keep the order they
// were given in. C and D tie on 0, but C was killed and so ranks below D although it was given
// first. Places 6 to 8 have no crowd and show just their number.
constexpr const char* kRowsOfFiveCrowds =
    "Results | 1 | B | x30 | 2 | A | x12 | 3 | Hero | x12 | 4 | D | x0 | 5 | C | x0 | 6 | 7 | 8";

// The end-of-match screens of the game's assets, bound to their view models, as the text view
// shows them.
class ResultsScreenViewTest : public ::testing::Test {
protected:
    // The component types are registered before the scene is loaded, since loading has to create
    // components of these types. The holders exist only after the load, so the view models are
    // handed over last.
    ResultsScreenViewTest() {
        binding::RegisterBindingComponents(engine.componentTypes());
        tween::RegisterTweenComponents(engine.componentTypes());
        RegisterScreenBindings(engine.componentTypes());
        scene = &engine.scenes().LoadScene("Results");
        resultsRoot = scene->Find("Results");
        scene->Find("Killed")->GetComponent<KilledUiContextHolder>()->Construct(killed);
        resultsRoot->GetComponent<GameOverContextHolder>()->Construct(results);
    }
    // The tween runner is shared by the whole process, so tweens left by one test would run on
    // into the next. The body runs before the members are destroyed, while the scene's objects
    // still exist.
    ~ResultsScreenViewTest() override { tween::TweenRunner::shared().KillAll(); }

    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.assetsFolder = AssetsFolder();
        return settings;
    }
    static std::filesystem::path AssetsFolder() { return std::filesystem::path(CROWD_SOURCE_DIR) / "assets"; }

    // Runs a frame, the scheduler stepped with it, and gives the lines it wrote.
    std::vector<std::string> Frame(float seconds = 0.0f) {
        lines.clear();
        // The scheduler goes first, so a change made by a delayed routine is already in the text
        // of this same frame.
        world.scheduler.Step(seconds);
        engine.RunFrame();
        return lines;
    }
    // Drops the frame's time from a line.
    static std::vector<std::string> Screens(std::vector<std::string> written) {
        // Cuts through the first "] ", so a line must contain that mark.
        for (std::string& line : written)
            line.erase(0, line.find("] ") + 2);
        return written;
    }
    const engine::TextLabel& Label(const char* path) const {
        return *resultsRoot->Find(path)->GetComponent<engine::TextLabel>();
    }
    void FinishFiveCrowdsOnTime() {
        // The time-out before the scores is what makes this an end on time. The killed test fires
        // `LocalPlayerKilledSignal` in its place and gets the other screen.
        world.bus.Fire(TimeOutSignal{});
        world.Finish({ResultsWorld::Bot("A", 12), ResultsWorld::Player(12), ResultsWorld::Bot("B", 30),
                      ResultsWorld::Bot("C", 0, true), ResultsWorld::Bot("D", 0)});
    }

    // Declaration order matters here: the view models are made from `world`, and `view` comes
    // after `lines` because its callback writes there.
    ResultsWorld world;
    engine::Engine engine{Settings()};
    std::shared_ptr<GameOverContext> results = world.MakeResults();
    std::shared_ptr<KilledUiContext> killed = world.MakeKilled();
    engine::Scene* scene = nullptr;
    engine::SceneObject* resultsRoot = nullptr;
    std::vector<std::string> lines;
    engine::ScreenTextView view{engine, [this](std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(ResultsScreenViewTest, TheResultsShowTheRankedRowsTheExperienceAndTheWayOn) {
    EXPECT_THAT(Frame(), IsEmpty());  // both screens stay off until they open
    FinishFiveCrowdsOnTime();
    EXPECT_THAT(Screens(Frame()), ElementsAre(std::string("ResultsScreen: ") + kRowsOfFiveCrowds +
                                              " | Experience | 5 | Continue | Double | 10"));
    const std::string third = "ResultsScreen/Leaderboard/Rows/Row3/";
    // Row 3 is Hero's, the local player's, in the expected ranking.
    EXPECT_EQ(Label((third + "Name").c_str()).color(), world.general.PlayerNameColor);
    // Rows 4 and 5 both score 0, so the grey of row 5 comes from C being killed and not from its
    // score.
    EXPECT_EQ(Label("ResultsScreen/Leaderboard/Rows/Row5/Score").color(),
              (engine::Color{0.55f, 0.55f, 0.55f, 1}));
    EXPECT_EQ(Label("ResultsScreen/Leaderboard/Rows/Row4/Score").color(), (engine::Color{1, 1, 1, 1}));

    world.bus.Fire(FailedToDoubleXpSignal{});
    EXPECT_THAT(Screens(Frame()), ElementsAre(std::string("ResultsScreen: ") + kRowsOfFiveCrowds +
                                              " | Experience | 5 | Continue | Double | 10 | "
                                              "No video to watch now, try again later"));
}

TEST_F(ResultsScreenViewTest, TheRateDialogTakesThePlaceOfTheListAndTheScreenGoesHalfASecondAfterTheReset) {
    for (int match = 0; match < 4; ++match)
        FinishFiveCrowdsOnTime();
    // Writes the results screen first, so the next frame's line holds the change to the rate
    // dialog alone.
    Frame();
    world.bus.Fire(ContinueFromTimeoutAction{});
    EXPECT_THAT(Screens(Frame()),
                ElementsAre("ResultsScreen: || RateDialog: Enjoying the game? Rate it! | Rate now | Later"));

    world.bus.Fire(RateLaterAction{});
    world.bus.Fire(ResetGameSignal{});
    EXPECT_THAT(Screens(Frame()), ElementsAre("ResultsScreen:"));
    // 0.4 and 0.1 seconds add up to the half second after the reset; the frame just before stepped
    // the scheduler by zero.
    EXPECT_THAT(Frame(0.4f), IsEmpty());
    EXPECT_THAT(Screens(Frame(0.1f)), ElementsAre("no screen"));
}

TEST_F(ResultsScreenViewTest, TheKilledScreenShowsOnThePlayersDeathUntilTheReset) {
    Frame();
    world.bus.Fire(LocalPlayerKilledSignal{});
    world.Finish({ResultsWorld::Bot("A", 3), ResultsWorld::Player(0, true)});
    EXPECT_THAT(Screens(Frame()), ElementsAre("KilledScreen: Your crowd is gone | Continue"));
    world.bus.Fire(ResetGameSignal{});
    EXPECT_THAT(Screens(Frame(0.5f)), ElementsAre("no screen"));
    EXPECT_FALSE(resultsRoot->Find("ResultsScreen")->activeSelf());  // a death leaves the results closed
}

TEST_F(ResultsScreenViewTest, EveryButtonPressesAnActionThatAMapBindsToAKey) {
    const input::InputConfig config = input::LoadInputConfig(AssetsFolder() / "input" / "InputMaps.json");
    std::vector<engine::Button*> buttons;
    // No match has ended, so both screens are closed; passing true brings in the buttons of
    // inactive objects too.
    scene->FindComponents(buttons, true);
    std::vector<std::string> actions;
    for (const engine::Button* button : buttons) {
        actions.push_back(button->action());
        const auto id = config.actionIds.find(button->action());
        // Has to be an assertion that ends the test, because `id` is dereferenced below.
        ASSERT_NE(id, config.actionIds.end()) << button->action();
        const bool bound = std::ranges::any_of(config.maps, [&](const input::InputMapData& map) {
            return std::ranges::any_of(
                map.buttons, [&](const input::ButtonBinding& key) { return key.action == id->second; });
        });
        EXPECT_TRUE(bound) << button->action();
    }
    // The exact list also guards the loop above, which would pass without a check if no button
    // were found.
    EXPECT_THAT(actions, ::testing::UnorderedElementsAre("ContinueFromTimeout", "DoubleContinue", "RateNow",
                                                         "RateLater", "ContinueFromKilled"));
}

}  // namespace
}  // namespace crowd
