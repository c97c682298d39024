/*
 * Checks the score rows that go out when a match ends. The fixture puts crowd leaders straight
 * into the game context of a MatchClock, adds a game-over entity and executes only the collecting
 * system, so no timer or cleanup step takes part. The results are read back from the clock's
 * recorder, which copies the rows of each signal and notes the address they were read from.
 */
#include "game/gameplay/systems/match/CollectFinalScoreSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/gameplay/systems/match/MatchClockTestSupport.h"

namespace crowd {
namespace {

using test_support::MatchClock;

class CollectFinalScoreSystemTest : public ::testing::Test {
protected:
    GameEntity& Leader(const std::string& name, int followers) {
        GameEntity& leader = *clock.game.CreateEntity();
        leader.isCrowdLeader(true);
        leader.AddName(name);
        leader.AddFollowersCounter(followers);
        return leader;
    }
    void GameOver() {
        clock.game.CreateEntity()->isGameOver(true);
        static_cast<ecs::IExecuteSystem&>(clock.collectFinalScore).Execute();
    }
    // Turns each row into one text, such as "Hero 4 player", so that a failed comparison prints
    // the whole list readably.
    static std::vector<std::string> Rows(const std::vector<PlayerData>& rows) {
        std::vector<std::string> texts;
        for (const PlayerData& row : rows)
            texts.push_back(row.Name + " " + std::to_string(row.Score) + (row.IsPlayer ? " player" : "") +
                            (row.IsKilled ? " killed" : ""));
        return texts;
    }

    MatchClock clock;  // two crowds per match
};

TEST_F(CollectFinalScoreSystemTest, EveryLeaderGetsARowInGroupOrderKilledOnesAndExtraOnesIncluded) {
    Leader("Bot1", 7);
    GameEntity& player = Leader("Hero", 4);
    player.isPlayer(true);
    Leader("Bot2", 0).isKilled(true);
    GameEntity& unready = *clock.game.CreateEntity();  // made by this pass's reset: no counter yet
    unready.isCrowdLeader(true);
    unready.AddName("Late");

    clock.game.CreateEntity()->isGameOver(true);  // two game overs in one pass: one publication
    GameOver();

    ASSERT_EQ(clock.recorder.finalScores.size(), 1u);
    // "Late" shows 0 because a leader without a followers counter still gets a row, while "Bot2"
    // shows the 0 of its own counter.
    EXPECT_EQ(Rows(clock.recorder.finalScores[0]),
              (std::vector<std::string>{"Bot1 7", "Hero 4 player", "Bot2 0 killed", "Late 0"}));
}

TEST_F(CollectFinalScoreSystemTest, TheSameListIsRefilledAtEveryGameOver) {
    GameEntity& player = Leader("Hero", 4);
    player.isPlayer(true);
    GameEntity& bot = Leader("Bot1", 2);
    GameOver();

    bot.Destroy();
    player.ReplaceFollowersCounter(9);
    GameOver();

    ASSERT_EQ(clock.recorder.finalScores.size(), 2u);
    EXPECT_EQ(Rows(clock.recorder.finalScores[1]), std::vector<std::string>{"Hero 9 player"});
    // Both signals pointed at the same buffer, so the second match's single row replaced the first
    // match's two.
    EXPECT_EQ(clock.recorder.finalScoreStorage[0], clock.recorder.finalScoreStorage[1]);
}

}  // namespace
}  // namespace crowd
