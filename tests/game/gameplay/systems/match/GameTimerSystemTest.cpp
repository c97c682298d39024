/*
 * Checks the match clock from its creation to its expiry. Two tests drive whole MatchClock passes,
 * in which the timer is created, counted down, announced and removed by different systems in a
 * fixed order; the last one calls the timer system alone on timers made by hand. The recorder
 * supplies the values and signals that listeners received.
 */
#include "game/gameplay/systems/match/GameTimerSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/gameplay/systems/match/MatchClockTestSupport.h"

namespace crowd {
namespace {

using test_support::MatchClock;
using ::testing::ElementsAre;

TEST(GameTimerSystemTest, TheClockStartsInThePassAfterTheStartAndListenersHearOneFrameLess) {
    MatchClock clock(3.0f);
    clock.Pass(0.5f);
    EXPECT_EQ(clock.Timer(), nullptr);  // no match yet

    clock.game.isStartGame(true);
    clock.Pass(0.5f);

    ASSERT_NE(clock.Timer(), nullptr);
    // The pass that creates the timer also counts it down: 3.0 - 0.5 = 2.5, so the full 3.0 is
    // never heard.
    EXPECT_FLOAT_EQ(clock.Timer()->gameTimer()->TimeLeft, 2.5f);
    EXPECT_THAT(clock.recorder.timerValues, ElementsAre(2.5f));
}

TEST(GameTimerSystemTest, TheTimeOutEndsTheMatchInItsOwnPassAndListenersKeepTheLastValueAboveZero) {
    MatchClock clock(1.0f);
    clock.game.isStartGame(true);
    clock.Pass(0.4f);
    clock.Pass(0.4f);
    EXPECT_EQ(clock.recorder.timeOuts, 0);

    clock.Pass(0.4f);  // 0.2 s were left

    EXPECT_EQ(clock.recorder.timeOuts, 1);
    EXPECT_EQ(clock.recorder.gameOversHeard, 1);
    EXPECT_EQ(clock.recorder.finalScores.size(), 1u);  // handled in the same pass
    EXPECT_FALSE(clock.game.isStartGame());
    EXPECT_EQ(clock.Timer(), nullptr);
    EXPECT_EQ(clock.Count(GameMatcher::GameOver()), 0);
    // Listeners heard 0.6 and 0.2; the pass in which the time runs out adds no third value.
    ASSERT_EQ(clock.recorder.timerValues.size(), 2u);
    EXPECT_FLOAT_EQ(clock.recorder.timerValues.back(), 0.2f);

    clock.Pass(0.4f);
    EXPECT_EQ(clock.recorder.timeOuts, 1);
    EXPECT_EQ(clock.recorder.finalScores.size(), 1u);
}

// The clock alone: a frame longer than the time left ends the match with exactly 0 left, and the
// cleanup step then lets the expired timer go.
TEST(GameTimerSystemTest, AFrameLongerThanTheTimeLeftStopsAtExactlyZero) {
    MatchClock clock;
    clock.game.isStartGame(true);
    GameEntity* timer = clock.game.CreateEntity();
    timer->AddGameTimer(0.25f);
    GameEntity* other = clock.game.CreateEntity();
    other->AddGameTimer(5.0f);
    clock.time.Advance(1.0f);

    clock.gameTimer.Execute();

    // Compared exactly, because 0.25 - 1.0 has to be cut off at 0 and not stay at -0.75.
    EXPECT_EQ(timer->gameTimer()->TimeLeft, 0.0f);
    EXPECT_FLOAT_EQ(other->gameTimer()->TimeLeft, 4.0f);
    EXPECT_EQ(clock.recorder.timeOuts, 1);
    EXPECT_EQ(clock.Count(GameMatcher::GameOver()), 1);

    clock.gameTimer.Cleanup();
    EXPECT_FALSE(timer->isEnabled());
    EXPECT_TRUE(other->isEnabled());
}

}  // namespace
}  // namespace crowd
