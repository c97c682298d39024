/*
 * Checks which buttons and axes answer in each phase of the game, asking the input service
 * directly, without InputController or signals. The parameterized test switches one category on,
 * and LiveActions types the bound keys in a single frame and collects the queries that answer
 * true. The axes tests go through GameInputController, whose phase handlers switch the maps, and
 * then read the steering values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputStack.h"
#include "game/shell/input/GameInputController.h"
#include "game/shell/input/InputConsts.h"
#include "tests/TestNames.h"

namespace crowd {
namespace {

using Category = InputConsts::Category;

// Every key that some map binds, typed in one frame; gives the actions that answer.
std::vector<std::string> LiveActions(test_support::InputStack& input) {
    input.Frame();  // a released frame first, so every key goes down
    // The escape byte comes last, because bytes behind it could be read as part of a sequence such
    // as the arrow's \x1b[A.
    input.Frame("\rbrkpyxn\x1b");
    const IInputService& s = *input.service;
    // The result keeps the order of this table, so the expected lists must follow it and not the
    // typing order.
    const std::pair<bool, const char*> answers[] = {
        {s.StartGame(), "StartGame"},
        {s.StartBigger(), "StartBigger"},
        {s.RateGame(), "RateGame"},
        {s.OpenSkins(), "OpenSkins"},
        {s.ApplySelectedSkin(), "ApplySelectedSkin"},
        {s.CloseSkins(), "CloseSkins"},
        {s.RentPlayer(), "RentPlayer"},
        {s.SetName(), "SetName"},
        {s.ContinueFromTimeout(), "ContinueFromTimeout"},
        {s.ContinueFromKilled(), "ContinueFromKilled"},
        {s.DoubleContinue(), "DoubleContinue"},
        {s.RateNow(), "RateNow"},
        {s.RateLater(), "RateLater"},
    };
    std::vector<std::string> live;
    for (const auto& [pressed, name] : answers) {
        if (pressed)
            live.emplace_back(name);
    }
    return live;
}

using Actions = std::vector<std::string>;

// One category to switch on, with the names that must answer, in the order of the table in
// LiveActions; `name` becomes part of the test's name.
struct PhaseMap {
    const char* name;
    int category;
    Actions actions;
};

class InputMapsTest : public ::testing::TestWithParam<PhaseMap> {};

TEST_P(InputMapsTest, EachPhaseHasItsButtons) {
    test_support::InputStack input;
    // Nine keys serve thirteen actions, so a key can stand for more than one; the category that is
    // on decides which action answers.
    input.service->SetCategory(true, GetParam().category);
    EXPECT_EQ(LiveActions(input), GetParam().actions);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, InputMapsTest,
    ::testing::Values(PhaseMap{"EnterNameFormMap", Category::EnterNameFormMap, {"SetName"}},
                      PhaseMap{"StartMenuMap",
                               Category::StartMenuMap,
                               {"StartGame", "StartBigger", "RateGame", "OpenSkins", "RentPlayer"}},
                      PhaseMap{
                          "SelectSkinsMap", Category::SelectSkinsMap, {"ApplySelectedSkin", "CloseSkins"}},
                      PhaseMap{"GameMap", Category::GameMap, {}},
                      PhaseMap{"TimeoutMap", Category::TimeoutMap, {"ContinueFromTimeout", "DoubleContinue"}},
                      PhaseMap{"KilledMap", Category::KilledMap, {"ContinueFromKilled"}},
                      PhaseMap{"RateDialogMap", Category::RateDialogMap, {"RateNow", "RateLater"}}),
    test_names::ByFields<&PhaseMap::name>{});

TEST(InputMapsAxesTest, ArrowsAndWasdSteerOnlyInTheMatch) {
    test_support::InputStack input;
    GameInputController phases(input.service);
    phases.OnGameStarted({});
    // These three bytes are the terminal's code for the up arrow, so they make one key press.
    input.Frame("\x1b[A");
    EXPECT_FLOAT_EQ(input.service->VerticalAxis(), 1.0f);
    input.Frame("a");
    EXPECT_FLOAT_EQ(input.service->HorizontalAxis(), -1.0f);
    // No frame runs after the timeout: the axes must read 0 at once, although a was typed in the
    // last frame.
    phases.OnTimeOut({});
    EXPECT_FLOAT_EQ(input.service->VerticalAxis(), 0.0f);
    EXPECT_FLOAT_EQ(input.service->HorizontalAxis(), 0.0f);
}

TEST(InputMapsAxesTest, NothingIsLiveBetweenTheStartButtonAndTheMatchStart) {
    test_support::InputStack input;
    GameInputController phases(input.service);
    phases.OnPlayerExists({});
    // The start button switches the menu's map off, and the steering comes on only with
    // OnGameStarted, which is not called here.
    phases.OnStartGame({});
    EXPECT_TRUE(LiveActions(input).empty());
    input.Frame("wd\x1b[B");
    EXPECT_FLOAT_EQ(input.service->VerticalAxis(), 0.0f);
    EXPECT_FLOAT_EQ(input.service->HorizontalAxis(), 0.0f);
}

}  // namespace
}  // namespace crowd
