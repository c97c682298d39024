/*
 * Checks the MenuStandIn, which starts and continues matches without any screens. The fixture
 * records the resulting signals as words in one list, so their order can be compared, and steps
 * the scheduler by hand to separate what happens at once from what waits a frame.
 */
#include "app/MenuStandIn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/shell/signals/Signals.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;

// What the screens would have done, in order: "continue" and "start".
class MenuStandInTest : public ::testing::Test {
protected:
    // The fixture listens before the menu exists, so no signal of the menu can be missed.
    MenuStandInTest() {
        bus.Declare<PlayerExistsSignal>();
        bus.Declare<OnFinalScoreSignal>();
        bus.Declare<StartGameSignal>();
        bus.Declare<ContinueAction>();
        bus.Subscribe(this, &MenuStandInTest::OnStart);
        bus.Subscribe(this, &MenuStandInTest::OnContinue);
        menu.emplace(bus, scheduler);
    }
    void OnStart(const StartGameSignal&) { pressed.push_back("start"); }
    void OnContinue(const ContinueAction&) { pressed.push_back("continue"); }

    signals::SignalBus bus;
    routines::Scheduler scheduler;
    std::optional<MenuStandIn> menu;  // made once its signals are declared
    std::vector<std::string> pressed;
};

TEST_F(MenuStandInTest, StartsAFrameAfterTheStartMenuOpensAndAFrameAfterContinuing) {
    bus.Fire(PlayerExistsSignal{});
    EXPECT_TRUE(pressed.empty());
    // The start waits in the scheduler: firing the signal alone left the list empty, and one step
    // releases it.
    scheduler.Step(0.016f);
    EXPECT_THAT(pressed, ElementsAre("start"));

    const std::vector<PlayerData> rows{{"A", 1, true, false}};
    bus.Fire(OnFinalScoreSignal{rows});
    EXPECT_TRUE(menu->matchOver());
    // Continuing takes effect at once and clears the finished match, but the next start again
    // needs a step.
    menu->Continue();
    EXPECT_FALSE(menu->matchOver());
    EXPECT_THAT(pressed, ElementsAre("start", "continue"));
    scheduler.Step(0.016f);
    EXPECT_THAT(pressed, ElementsAre("start", "continue", "start"));
}

TEST_F(MenuStandInTest, TheRankingPutsTheBestCrowdFirstAndKeepsTheOrderOfEqualScores) {
    const std::vector<PlayerData> rows{
        {"A", 3, false, false}, {"B", 0, true, true}, {"C", 9, false, false}, {"D", 3, false, false}};
    bus.Fire(OnFinalScoreSignal{rows});

    std::vector<std::string> names;
    for (const PlayerData& row : menu->ranking())
        names.push_back(row.Name);
    // The scores are 3, 0, 9 and 3; the equal A and D keep the order in which they came.
    EXPECT_THAT(names, ElementsAre("C", "A", "D", "B"));
}

}  // namespace
}  // namespace crowd
