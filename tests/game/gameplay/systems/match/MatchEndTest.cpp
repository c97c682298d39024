#include "game/shell/scenes/MatchEnd.h"

#include <gtest/gtest.h>

#include "tests/game/gameplay/systems/match/MatchClockTestSupport.h"

namespace crowd {
namespace {

using test_support::MatchClock;

TEST(MatchEndTest, WithoutARunningMatchNothingEnds) {
    Contexts contexts;
    MatchEnd matchEnd(contexts.game());

    EXPECT_FALSE(matchEnd.TryEnd());
    EXPECT_EQ(contexts.game().GetGroup(GameMatcher::GameOver()).count(), 0);

    contexts.game().isStartGame(true);
    EXPECT_TRUE(matchEnd.TryEnd());
    EXPECT_TRUE(contexts.game().isStartGame());  // the game-over systems clear it when they answer
    EXPECT_EQ(contexts.game().GetGroup(GameMatcher::GameOver()).count(), 1);
    EXPECT_FALSE(matchEnd.TryEnd());
    EXPECT_EQ(contexts.game().GetGroup(GameMatcher::GameOver()).count(), 1);
}

// The end leaves `StartGame` to the game-over systems: a time-out clears it in its own pass, after the
// time-out handlers ran; a death in the pass after it, so the rest of the kill's pass still sees a
// running match.
TEST(MatchEndTest, StartGameClearsInTheTimeOutsPassAndInThePassAfterADeath) {
    MatchClock timeOut(1.0f);
    timeOut.game.isStartGame(true);
    bool setDuringTimeOut = false;
    struct TimeOutProbe {
        void OnTimeOut(const TimeOutSignal&) { *set = game->isStartGame(); }
        GameContext* game;
        bool* set;
    } probe{&timeOut.game, &setDuringTimeOut};
    timeOut.bus.Subscribe(&probe, &TimeOutProbe::OnTimeOut);
    timeOut.Pass(0.5f);
    EXPECT_TRUE(timeOut.game.isStartGame());
    timeOut.Pass(0.5f);
    EXPECT_TRUE(setDuringTimeOut);
    EXPECT_FALSE(timeOut.game.isStartGame());
    timeOut.bus.Unsubscribe(&probe, &TimeOutProbe::OnTimeOut);

    MatchClock death(5.0f);
    death.game.isStartGame(true);
    bool setAfterTheKill = false;
    death.Pass(0.5f, [&] {
        death.KillPlayer();
        setAfterTheKill = death.game.isStartGame();
    });
    EXPECT_TRUE(setAfterTheKill);
    EXPECT_TRUE(death.game.isStartGame());  // still set at the end of the kill's pass
    death.Pass(0.5f);
    EXPECT_FALSE(death.game.isStartGame());
    EXPECT_EQ(death.recorder.localPlayerKills, 1);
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
