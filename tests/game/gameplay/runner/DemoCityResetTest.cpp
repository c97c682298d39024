/*
 * Runs whole matches on the demo city: a test queues the bots' name draws, creates a reset request
 * and ticks the container, then inspects the entities, their views and the pool. The first tick
 * after a request creates the match, the second binds the views and the third brings the layers to
 * the scene objects, so the number of ticks decides what can be checked. The entities live in the
 * shared contexts, not in the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/views/CharView.h"
#include "platform/di/Container.h"
#include "platform/engine/SceneObject.h"
#include "tests/game/gameplay/MatchTestSupport.h"
#include "tests/game/gameplay/runner/PlayerControlBindings.h"

namespace crowd {
namespace {

using test_support::Members;

// A match set up on the demo city by the runner, as the game scene's container wires it.
class DemoCityResetTest : public ::testing::Test {
protected:
    // The runner has to be started before the completed scene change is fired, since ticks run no
    // pass until it has heard of one.
    DemoCityResetTest() {
        test_support::StartRunner(container, world, playerControl);
        world.FireSceneChange(false);
    }

    // One name per bot, drawn as names 1, 2, 3, ... of the names resource.
    std::vector<std::string> ScriptBotNames() {
        // The player takes one of the PlayerCount places, so a count of 4 queues the draws 1, 2
        // and 3. Call this before each reset, as the draws have to be waiting when the bots are
        // named.
        std::vector<std::string> expected;
        for (int bot = 0; bot < world.generalSettings.PlayerCount - 1; ++bot) {
            world.random->ints.push_back(bot + 1);
            // The expected name comes from a random service of its own, so that working it out
            // leaves the draw queued in the world untouched.
            auto script = std::make_shared<test_support::ScriptedRandomService>();
            script->ints.push_back(bot + 1);
            expected.push_back(NamesController(script, world.engine.resources()).GetRandomName());
        }
        return expected;
    }

    engine::Vector3 MarkerPosition(const std::string& tag) {
        for (GroundPositionMarker* marker : world.markers) {
            if (marker->PosTag == tag)
                return marker->transform().position();
        }
        // A missing tag fails the test without ending it; the zero vector is only there to return
        // something.
        ADD_FAILURE() << "no marker " << tag;
        return {};
    }

    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = contexts.game();
    test_support::MatchWorld world{test_support::MatchWorld::DemoCity{}};
    test_support::PlayerControlBindings playerControl{world};
    // Declared last and so destroyed first, while the world and the bindings it was built over
    // still exist.
    di::Container container;
};

TEST_F(DemoCityResetTest, TheResetSetsUpTheMatchAtTheCitysMarkersAndRoadPoints) {
    const std::vector<std::string> botNames = ScriptBotNames();
    game.CreateEntity()->isResetGame(true);

    container.Tick();

    const auto people = Members(game, GameMatcher::People());
    ASSERT_EQ(static_cast<int>(people.size()), world.spawnerSettings.InitialCount);
    for (std::size_t k = 0; k < people.size(); ++k) {
        // Person k starts at road point k and heads for point k + 1: the first goes from point 0
        // to point 1, the second from 1 to 2.
        EXPECT_EQ(people[k]->position()->Value, world.roadPoints->GetNextRandomPos(static_cast<int>(k))) << k;
        EXPECT_EQ(people[k]->initialDestination()->Value,
                  world.roadPoints->GetNextRandomPos(static_cast<int>(k) + 1))
            << k;
    }
    const auto players = Members(game, GameMatcher::Player());
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->position()->Value, MarkerPosition("playerPos"));
    EXPECT_EQ(players[0]->resourceView()->Name, world.skins->PlayerViews()[0].Object->name());
    EXPECT_EQ(players[0]->name()->Name, "Hero");
    EXPECT_EQ(Members(game, GameMatcher::Camera()).size(), 1u);
    const auto bots = Members(game, GameMatcher::Bot());
    ASSERT_EQ(static_cast<int>(bots.size()), world.generalSettings.PlayerCount - 1);
    for (std::size_t i = 0; i < bots.size(); ++i) {
        EXPECT_EQ(bots[i]->position()->Value, MarkerPosition("botPos" + std::to_string(i))) << i;
        // Layers count up from 14 in the order of the bots, so bot 0 is on 14 and bot 1 on 15, and
        // each has a layer of its own.
        EXPECT_EQ(bots[i]->layer()->Layer, 14 + static_cast<int>(i));
        EXPECT_EQ(bots[i]->name()->Name, botNames[i]);
    }
    // The request is gone after the pass that handled it; left in place, it could set up the match
    // again.
    EXPECT_TRUE(Members(game, GameMatcher::ResetGame()).empty());
}

TEST_F(DemoCityResetTest, TheNextPassesShowEveryCharacterOnItsLayer) {
    ScriptBotNames();
    game.CreateEntity()->isResetGame(true);
    container.Tick();

    container.Tick();  // the views are bound
    container.Tick();  // the layers reach the objects

    const auto characters = Members(game, GameMatcher::CharView());
    ASSERT_EQ(static_cast<int>(characters.size()),
              world.spawnerSettings.InitialCount + world.generalSettings.PlayerCount - 1);
    // The link must lead back from the object to the same entity, and the layer is compared on the
    // object itself because the entity has its layer before the object does.
    for (GameEntity* character : characters) {
        ASSERT_TRUE(character->hasObjectView());
        const engine::SceneObject& object = *character->objectView()->SceneObject;
        EXPECT_TRUE(object.activeSelf());
        EXPECT_EQ(object.entityLink().entity(), character);
        EXPECT_EQ(object.layer(), character->layer()->Layer);
        EXPECT_NE(object.GetComponent<CharView>(), nullptr);
    }
    // The player is looked at separately: its object is the one held by the first skin.
    GameEntity& player = *Members(game, GameMatcher::Player()).at(0);
    ASSERT_TRUE(player.hasObjectView());
    EXPECT_EQ(player.objectView()->SceneObject, world.skins->PlayerViews()[0].Object);
    EXPECT_EQ(player.objectView()->SceneObject->layer(), 13);
    EXPECT_EQ(player.color()->Color, world.skins->PlayerViews()[0].Color)
        << "the skin's colour replaces the template's";
}

TEST_F(DemoCityResetTest, TheNextMatchReusesThePooledCharacters) {
    ScriptBotNames();
    game.CreateEntity()->isResetGame(true);
    container.Tick();
    container.Tick();
    // Counted after the second tick, once the views are bound and the pool has handed out what
    // this match needs.
    const int pooled = world.pool->count();
    const engine::SceneObject* firstCharacter =
        Members(game, GameMatcher::People()).at(0)->objectView()->SceneObject;

    ScriptBotNames();
    game.CreateEntity()->isResetGame(true);
    container.Tick();
    container.Tick();

    EXPECT_EQ(world.pool->count(), pooled);
    EXPECT_EQ(Members(game, GameMatcher::People()).at(0)->objectView()->SceneObject, firstCharacter)
        << "the pool hands its characters out again from the first";
    // PlayerCount includes the player here and the 1 is the camera. A view left over from the
    // first match would raise the number.
    EXPECT_EQ(static_cast<int>(Members(game, GameMatcher::ObjectView()).size()),
              world.spawnerSettings.InitialCount + world.generalSettings.PlayerCount + 1)
        << "the characters and the camera";
    // An entity of the first match that was destroyed but is still held somewhere would show up in
    // this count.
    EXPECT_EQ(game.retainedEntitiesCount(), 0);
}

}  // namespace
}  // namespace crowd
