/*
 * Checks which input maps the controller switches at each phase of the game. Every case in the
 * table calls one handler directly on a fresh controller, with no signal bus between, and compares
 * the calls noted by a recording service with the expected list, order included.
 */
#include "game/shell/input/GameInputController.h"
#include "tests/game/shell/input/IdleInputService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/shell/input/InputConsts.h"
#include "tests/TestNames.h"
#include "tests/game/shell/logging/ConsoleCapture.h"

namespace crowd {
namespace {

using Category = InputConsts::Category;

// Records the map switches it is asked for, as "off" and "on <category>".
class RecordingInputService final : public test_support::IdleInputService {
public:
    void DisableInput() override { calls.push_back("off"); }
    void SetCategory(bool state, int categoryId) override {
        // A map switched off on its own is noted with a different word, such as "disable 3", which
        // no expected list contains; such a call would therefore fail the case.
        calls.push_back((state ? "on " : "disable ") + std::to_string(categoryId));
    }

    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

std::string On(int category) {
    return "on " + std::to_string(category);
}

// One row of the table: the signal text names the test and labels a failure, fire calls the
// handler, and calls lists what the service must receive after construction.
struct Phase {
    const char* signal;
    std::function<void(GameInputController&)> fire;
    Calls calls;
};

class GameInputPhaseTest : public ::testing::TestWithParam<Phase> {};

TEST_P(GameInputPhaseTest, SwitchesEverythingOffThenThePhasesCategoryOn) {
    // Set up before the controller, so that output from its construction would be caught too.
    test_support::ConsoleCapture console;
    // Shared ownership lets the test go on reading the record while the controller holds the same
    // service.
    auto service = std::make_shared<RecordingInputService>();
    GameInputController controller(service);
    EXPECT_EQ(service->calls, Calls{"off"});  // made with every map off
    // The constructor's own "off" is removed; otherwise it would stand in front of each phase's
    // calls.
    service->calls.clear();
    GetParam().fire(controller);
    EXPECT_EQ(service->calls, GetParam().calls) << GetParam().signal;
    EXPECT_TRUE(console.lines.empty());  // its logger is switched off
}

SceneChangeSignal SceneChange(bool state) {
    SceneChangeSignal signal;
    signal.State(state);
    return signal;
}

// An empty list is an expectation as well: a completed scene change must leave the maps untouched.
// A list with "off" alone means that input stays off until a later phase, and where a category
// follows, "off" has to come first, or it would switch that map off again.
INSTANTIATE_TEST_SUITE_P(
    Phases, GameInputPhaseTest,
    ::testing::Values(
        Phase{"SceneChange started", [](auto& c) { c.OnSceneChanged(SceneChange(true)); }, {"off"}},
        Phase{"SceneChange completed", [](auto& c) { c.OnSceneChanged(SceneChange(false)); }, {}},
        Phase{"CircleFade", [](auto& c) { c.OnCircleFade({}); }, {"off"}},
        Phase{"OpenCreatePlayerWindow",
              [](auto& c) { c.OnOpenCreatePlayerWindow({}); },
              {"off", On(Category::EnterNameFormMap)}},
        Phase{"PlayerCreated", [](auto& c) { c.OnPlayerCreated({}); }, {"off", On(Category::StartMenuMap)}},
        Phase{"PlayerExists", [](auto& c) { c.OnPlayerExists({}); }, {"off", On(Category::StartMenuMap)}},
        Phase{"StartGameAction", [](auto& c) { c.OnStartGame({}); }, {"off"}},
        Phase{"StartGameSignal", [](auto& c) { c.OnGameStarted({}); }, {"off", On(Category::GameMap)}},
        Phase{"TimeOut", [](auto& c) { c.OnTimeOut({}); }, {"off", On(Category::TimeoutMap)}},
        Phase{"LocalPlayerKilled", [](auto& c) { c.OnPlayerKilled({}); }, {"off", On(Category::KilledMap)}},
        Phase{
            "ShowRateDialog", [](auto& c) { c.OnShowRateDialog({}); }, {"off", On(Category::RateDialogMap)}},
        Phase{"ContinueAction",
              [](auto& c) { c.OnContinueFromGameOver({}); },
              {"off", On(Category::StartMenuMap)}},
        Phase{"OpenSkinsAction", [](auto& c) { c.OnOpenSkins({}); }, {"off", On(Category::SelectSkinsMap)}},
        Phase{"CloseSkinsAction", [](auto& c) { c.OnCloseSkins({}); }, {"off", On(Category::StartMenuMap)}}),
    test_names::ByFields<&Phase::signal>{});

}  // namespace
}  // namespace crowd
