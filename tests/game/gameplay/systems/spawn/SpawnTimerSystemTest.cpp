#include "game/gameplay/systems/spawn/SpawnTimerSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/gameplay/systems/spawn/CreateSpawnTimerOnGameStartSystem.h"
#include "game/gameplay/systems/spawn/DestroySpawnTimerOnGameOverSystem.h"
#include "tests/game/gameplay/MatchTestSupport.h"

namespace crowd {
namespace {

using test_support::FakeTimeService;
using test_support::MatchSceneData;
using test_support::MatchWorld;

// The spawner and its start and end as the list runs them: member 10 comes before member 16, which
// makes the spawn timer, and member 4 destroys it at game over.
class SpawnTimerSystemTest : public ::testing::Test {
protected:
    void Pass(float frame) {
        time.Advance(frame);
        for (ecs::IExecuteSystem* system :
             std::vector<ecs::IExecuteSystem*>{&destroySpawnTimer, &spawner, &createSpawnTimer})
            system->Execute();
    }
    void StartMatch() {
        game.isStartGame(true);
        Pass(0.6f);  // the spawn timer is made at the end of this pass
    }
    void EndMatch() {
        game.isStartGame(false);
        game.CreateEntity()->isGameOver(true);
        Pass(0.6f);
    }
    int Spawned() { return game.GetGroup(GameMatcher::People()).count(); }

    Contexts contexts;
    GameContext& game = contexts.game();
    MatchWorld world{MatchSceneData{.roadPointCount = 7}};
    FakeTimeService time;
    SpawnerSettings spawnerSettings{4 + 2 * 90, 4};  // two pedestrians a second
    GeneralSettings generalSettings{.MatchTimeSeconds = 90.0f};
    DestroySpawnTimerOnGameOverSystem destroySpawnTimer{contexts};
    SpawnTimerSystem spawner{contexts,        time,           world.configService(), *world.roadPoints,
                             spawnerSettings, generalSettings};
    CreateSpawnTimerOnGameStartSystem createSpawnTimer{contexts};
};

TEST_F(SpawnTimerSystemTest, ABatchIsTheMatchsPedestriansOverItsWholeSeconds) {
    struct Case {
        int maxCount;
        int initialCount;
        float matchSeconds;
        int charsPerSecond;
    };
    for (const Case& c : {
             Case{300, 30, 90.0f, 3}, Case{300, 30, 90.7f, 3},  // 90 whole seconds, where 91 would give 2
             Case{100, 30, 90.0f, 0},                           // fewer than one per second
             Case{10, 210, 90.0f, 0},                           // fewer at the end than at the start
             Case{300, 30, 0.5f, 0},                            // no whole second
         }) {
        SCOPED_TRACE(::testing::Message()
                     << c.maxCount << " - " << c.initialCount << " over " << c.matchSeconds);
        const SpawnTimerSystem system(contexts, time, world.configService(), *world.roadPoints,
                                      SpawnerSettings{c.maxCount, c.initialCount},
                                      GeneralSettings{.MatchTimeSeconds = c.matchSeconds});
        EXPECT_EQ(system.CharsPerSecond, c.charsPerSecond);
    }
}

TEST_F(SpawnTimerSystemTest, EachNewWholeSecondSpawnsOneBatchAndEachMatchCountsItsOwnSeconds) {
    StartMatch();
    EXPECT_EQ(Spawned(), 0);
    Pass(0.6f);  // 0.6 s
    EXPECT_EQ(Spawned(), 0);
    Pass(0.6f);  // 1.2 s
    EXPECT_EQ(Spawned(), 2);
    Pass(0.6f);  // 1.8 s
    EXPECT_EQ(Spawned(), 2);
    Pass(1.5f);  // 3.3 s: seconds 2 and 3 passed in one frame
    EXPECT_EQ(Spawned(), 4);

    EndMatch();
    Pass(2.0f);
    EXPECT_EQ(Spawned(), 4);

    // The next match (its pedestrians kept here, a reset would clear them) starts its own seconds.
    StartMatch();
    Pass(0.6f);
    EXPECT_EQ(Spawned(), 4);
    Pass(0.6f);
    EXPECT_EQ(Spawned(), 6);

    // Pedestrian k starts at the road point after entry k of the shuffled order, k counting on
    // from the previous match.
    std::vector<GameEntity*> people;
    game.GetGroup(GameMatcher::People()).GetEntities(people);
    ASSERT_EQ(people.size(), 6u);
    for (std::size_t k = 0; k < people.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(people[k]->position()->Value, world.roadPoints->GetNextRandomPos(static_cast<int>(k)));
    }
}

}  // namespace
}  // namespace crowd
