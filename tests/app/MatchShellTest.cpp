/*
 * Fires kill and score signals at a MatchShell and checks the game state, the signals sent on and
 * the ranking that follow. The fixture declares the signals, subscribes itself to the local
 * player's death, then builds the shell and starts a match, so each test begins with one running.
 */
#include "app/MatchShell.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

// The shell's kill path: only the player's own death ends the match, and only a running one.
class MatchShellTest : public ::testing::Test {
protected:
    MatchShellTest() {
        bus.Declare<PlayerKilledSignal>();
        bus.Declare<LocalPlayerKilledSignal>();
        bus.Declare<OnFinalScoreSignal>();
        bus.Subscribe(this, &MatchShellTest::OnLocalPlayerKilled);
        shell.emplace(contexts, bus, matchEnd);
        shell->StartMatch();
    }
    // The contexts are one shared instance, so entities left by this test would be counted in the
    // next one.
    ~MatchShellTest() override { contexts.Reset(); }

    void OnLocalPlayerKilled(const LocalPlayerKilledSignal&) { ++localDeaths; }
    // Counts the entities marked as game over, so a match ended twice could show as 2.
    int GameOverEntities() { return game.GetGroup(GameMatcher::GameOver()).count(); }

    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = contexts.game();
    signals::SignalBus bus;
    MatchEnd matchEnd{game};
    std::optional<MatchShell> shell;  // made once its signals are declared
    int localDeaths = 0;
};

TEST_F(MatchShellTest, TheDeathOfARivalEndsNothing) {
    bus.Fire(PlayerKilledSignal{"Oskar", false, "Hero", true});

    EXPECT_TRUE(game.isStartGame());
    EXPECT_EQ(GameOverEntities(), 0);
    EXPECT_EQ(localDeaths, 0);
}

TEST_F(MatchShellTest, ThePlayersDeathEndsTheRunningMatchOnce) {
    bus.Fire(PlayerKilledSignal{"Hero", true, "Oskar", false});
    // The first death has already ended the match, so this one must add neither an entity nor a
    // signal.
    bus.Fire(PlayerKilledSignal{"Hero", true, "Tomas", false});

    EXPECT_EQ(GameOverEntities(), 1);
    EXPECT_EQ(localDeaths, 1);
}

TEST_F(MatchShellTest, ADeathAfterTheTimeRanOutIsIgnored) {
    // Clearing this flag is enough to make the match count as not running.
    game.isStartGame(false);  // the clock ended the match first

    bus.Fire(PlayerKilledSignal{"Hero", true, "Oskar", false});

    EXPECT_EQ(GameOverEntities(), 0);
    EXPECT_EQ(localDeaths, 0);
}

TEST_F(MatchShellTest, TheRankingPutsTheBestCrowdFirstAndKeepsTheOrderOfEqualScores) {
    const std::vector<PlayerData> rows{
        {"A", 3, false, false}, {"B", 0, true, true}, {"C", 9, false, false}, {"D", 3, false, false}};
    bus.Fire(OnFinalScoreSignal{rows});

    ASSERT_TRUE(shell->matchOver());
    std::vector<std::string> names;
    for (const PlayerData& row : shell->ranking())
        names.push_back(row.Name);
    // Scores 9, 3, 3, 0: A stays before D because it came first in the rows.
    EXPECT_EQ(names, (std::vector<std::string>{"C", "A", "D", "B"}));
}

}  // namespace
}  // namespace crowd
