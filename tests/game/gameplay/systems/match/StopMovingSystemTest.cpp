#include "game/gameplay/systems/match/StopMovingSystem.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/navigation/NavigationAgent.h"

namespace crowd {
namespace {

class StopMovingSystemTest : public ::testing::Test {
protected:
    // A character with its scene object and navigation agent, as a bound view leaves it.
    GameEntity& Character(const std::string& name) {
        engine::SceneObject& object = scene.CreateObject(name);
        GameEntity& entity = *game.CreateEntity();
        entity.AddObjectView(&object);
        entity.AddNavMeshAgent(&object.AddComponent<engine::NavigationAgent>());
        return entity;
    }
    static bool Stopped(const GameEntity& entity) { return entity.navMeshAgent()->Value->isStopped(); }

    Contexts contexts;  // declared first, so that the entities outlive the scene objects
    GameContext& game = contexts.game();
    engine::Scene scene{"Match"};
    StopMovingSystem system{contexts};
};

TEST_F(StopMovingSystemTest, GameOverStopsTheCrowdsThePedestriansAndTheBotsStillShown) {
    GameEntity& leader = Character("Leader");
    leader.AddLeaderFollower(&leader);
    leader.isMove(true);
    leader.isPlayer(true);
    GameEntity& follower = Character("Follower");
    follower.AddLeaderFollower(&leader);
    follower.isMove(true);
    GameEntity& person = Character("Person");
    person.isPeople(true);
    GameEntity& unboundPerson = *game.CreateEntity();  // made in this pass, its view not bound yet
    unboundPerson.isPeople(true);
    GameEntity& bot = Character("Bot");
    bot.isBot(true);
    GameEntity& killedBot = Character("KilledBot");
    killedBot.isBot(true);
    killedBot.objectView()->SceneObject->SetActive(false);
    game.isStartGame(true);

    game.CreateEntity()->isGameOver(true);
    game.CreateEntity()->isGameOver(true);
    static_cast<ecs::IExecuteSystem&>(system).Execute();

    EXPECT_FALSE(game.isStartGame());
    EXPECT_FALSE(leader.isMove());
    EXPECT_FALSE(follower.isMove());
    EXPECT_TRUE(Stopped(person));
    EXPECT_TRUE(Stopped(bot));
    EXPECT_FALSE(Stopped(killedBot));
    EXPECT_FALSE(Stopped(leader));  // leaders run by `Move`, which is cleared
}

}  // namespace
}  // namespace crowd
