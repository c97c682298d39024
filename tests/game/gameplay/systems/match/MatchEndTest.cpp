#include "game/gameplay/systems/match/MatchEnd.h"

#include <gtest/gtest.h>

#include "tests/game/gameplay/systems/match/MatchClockTestSupport.h"

namespace crowd {
namespace {

using testing::MatchClock;

TEST(MatchEndTest, WithoutARunningMatchNothingEnds) {
    Contexts contexts;
    MatchEnd matchEnd(contexts.game());

    EXPECT_FALSE(matchEnd.TryEnd());
    EXPECT_EQ(contexts.game().GetGroup(GameMatcher::GameOver()).count(), 0);

    contexts.game().isStartGame(true);
    EXPECT_TRUE(matchEnd.TryEnd());
    EXPECT_FALSE(contexts.game().isStartGame());
    EXPECT_EQ(contexts.game().GetGroup(GameMatcher::GameOver()).count(), 1);
    EXPECT_FALSE(matchEnd.TryEnd());
    EXPECT_EQ(contexts.game().GetGroup(GameMatcher::GameOver()).count(), 1);
}

// The player's death and the time-out meet: whichever comes first ends the match, the other is
// ignored; either way the game hears of one end, with one set of final scores.
TEST(MatchEndTest, DeathAndTimeOutEndTheMatchOnce) {
    struct Case {
        const char* name;
        float killPassFrame;  // the frame of the pass in which the player dies, 1.0 s being left
        bool deathFirst;
    };
    for (const Case& c : {
             // Killed with 0.25 s left; the clock runs out at the top of the next pass, before the
             // game-over systems have answered the death.
             Case{"death, then the time-out in the next pass", 0.75f, true},
             // The clock runs out at the top of the pass whose crowd rules then kill the player.
             Case{"time-out, then death in the same pass", 1.0f, false},
         }) {
        SCOPED_TRACE(c.name);
        MatchClock clock(2.0f);
        clock.game.isStartGame(true);
        clock.Pass(1.0f);

        clock.Pass(c.killPassFrame, [&] { clock.KillPlayer(); });
        clock.Pass(0.5f);
        clock.Pass(0.5f);

        EXPECT_EQ(clock.recorder.localPlayerKills, c.deathFirst ? 1 : 0);
        EXPECT_EQ(clock.recorder.timeOuts, c.deathFirst ? 0 : 1);
        EXPECT_EQ(clock.recorder.gameOversHeard, 1);
        EXPECT_EQ(clock.recorder.finalScores.size(), 1u);
        EXPECT_EQ(clock.Timer(), nullptr);
        EXPECT_FALSE(clock.game.isStartGame());
    }
}

TEST(MatchEndTest, TheNextMatchCanEndAgain) {
    MatchClock clock(1.0f);
    clock.game.isStartGame(true);
    clock.Pass(0.5f, [&] { clock.KillPlayer(); });
    clock.Pass(0.5f);

    clock.game.isStartGame(true);
    clock.Pass(0.5f);
    clock.Pass(0.5f);

    EXPECT_EQ(clock.recorder.localPlayerKills, 1);
    EXPECT_EQ(clock.recorder.timeOuts, 1);
    EXPECT_EQ(clock.recorder.finalScores.size(), 2u);
}

}  // namespace
}  // namespace crowd
