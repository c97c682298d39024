/*
 * Drives the runner by hand through scene changes, reset requests and container ticks, and checks
 * when passes run, what a failing pass leaves undone and what disposal clears. Firing a scene
 * change with true holds the passes back and firing it with false lets them run; a request made in
 * between waits as an entity. A reset creates its entities in one tick and they get their views in
 * the next. The tests share one set of contexts, so whatever a test creates has to be cleared by
 * the container's disposal.
 */
#include "game/gameplay/runner/EcsGameController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/gameplay/views/CharView.h"
#include "platform/di/Container.h"
#include "platform/ecs/EcsError.h"
#include "platform/engine/SceneObject.h"
#include "tests/game/gameplay/MatchTestSupport.h"
#include "tests/game/gameplay/runner/PlayerControlBindings.h"

namespace crowd {
namespace {

using test_support::Members;

// The runner as the game scene's container makes it, on the shared contexts, over a small scene.
class EcsGameControllerTest : public ::testing::Test {
protected:
    // The settings and draws are in place before the runner starts. A PlayerCount of 2 means the
    // player and one bot, which with two pedestrians and the camera makes five views.
    EcsGameControllerTest() {
        world.generalSettings.PlayerCount = 2;
        world.spawnerSettings.InitialCount = 2;
        world.random->ints.assign(8, 0);
        test_support::StartRunner(container, world, playerControl);
    }

    void RequestReset() { game.CreateEntity()->isResetGame(true); }
    // A player appears only through a reset, so the tests use this as the sign that one has run.
    bool PlayerExists() { return !Members(game, GameMatcher::Player()).empty(); }

    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = contexts.game();
    test_support::MatchWorld world;
    test_support::PlayerControlBindings playerControl{world};
    di::Container container;  // disposed before the scene objects go
};

TEST_F(EcsGameControllerTest, NothingRunsBeforeTheFirstCompletedSceneChange) {
    RequestReset();
    container.Tick();
    // True reports a change still under way, which is not enough to let passes run.
    world.FireSceneChange(true);
    container.Tick();
    EXPECT_FALSE(PlayerExists()) << "the list is initialised but no pass ran";

    world.FireSceneChange(false);
    container.Tick();

    EXPECT_TRUE(PlayerExists());
    EXPECT_TRUE(Members(game, GameMatcher::ResetGame()).empty());
}

TEST_F(EcsGameControllerTest, AChangeMadeWhilePausedIsHandledAfterResuming) {
    world.FireSceneChange(false);
    container.Tick();
    world.FireSceneChange(true);
    // Requested while the passes are held back; the two ticks that follow must neither handle the
    // request nor lose it.
    RequestReset();
    container.Tick();
    container.Tick();
    EXPECT_FALSE(PlayerExists());

    world.FireSceneChange(false);
    container.Tick();

    EXPECT_TRUE(PlayerExists());
}

TEST_F(EcsGameControllerTest, NewEntitiesGetTheirViewsInThePassAfterTheReset) {
    world.FireSceneChange(false);
    RequestReset();
    container.Tick();
    EXPECT_TRUE(Members(game, GameMatcher::ObjectView()).empty()) << "the view members come before the reset";

    container.Tick();

    const auto shown = Members(game, GameMatcher::ObjectView());
    EXPECT_EQ(shown.size(), 5u) << "the camera, two pedestrians, the bot and the player's leader";
    for (GameEntity* entity : shown)
        EXPECT_EQ(entity->objectView()->SceneObject->entityLink().entity(), entity);
}

TEST_F(EcsGameControllerTest, AMemberThatThrowsAbandonsTheRestOfThePass) {
    world.FireSceneChange(false);
    game.CreateEntity()->isCamera(true);
    GameEntity& secondCamera = *game.CreateEntity();
    secondCamera.isCamera(true);
    GameEntity& doomed = *game.CreateEntity();
    doomed.isDestroyed(true);
    // A destroyed entity object may be handed out again and be enabled once more, so the check
    // below needs the creation index to tell that it is still the same entity.
    const int doomedIndex = doomed.creationIndex();
    RequestReset();

    EXPECT_THROW(container.Tick(), ecs::EcsError) << "the camera follow finds two cameras";
    EXPECT_FALSE(PlayerExists()) << "the reset steps after the failing one did not run";
    EXPECT_TRUE(doomed.isEnabled() && doomed.creationIndex() == doomedIndex)
        << "the cleanup pass did not run";

    // With one camera left the follow step no longer throws, and the request made before the
    // failure can be handled without being repeated.
    secondCamera.Destroy();
    container.Tick();

    EXPECT_TRUE(PlayerExists()) << "the next pass runs the steps that still hold the request";
    EXPECT_TRUE(Members(game, GameMatcher::ResetGame()).empty());
    EXPECT_TRUE(Members(game, GameMatcher::Destroyed()).empty());
}

TEST_F(EcsGameControllerTest, DisposeEmptiesAllFourContextsAndHoldsNoEntity) {
    world.FireSceneChange(false);
    RequestReset();
    container.Tick();
    container.Tick();
    // The waiting request makes the retained count below meaningful: it reaches 0 only if disposal
    // also drops what the reset steps have collected.
    RequestReset();  // collected by every reset step, never run
    // One entity in each of the other contexts, so that their count of 0 afterwards shows that
    // they were emptied.
    contexts.actions().CreateEntity();
    contexts.commands().CreateEntity();
    contexts.input().CreateEntity();
    // The objects are noted down now, because after disposal there are no entities left to find
    // them through.
    std::vector<engine::SceneObject*> linked;
    for (GameEntity* entity : Members(game, GameMatcher::ObjectView()))
        linked.push_back(entity->objectView()->SceneObject);
    ASSERT_FALSE(linked.empty());
    // An object linked to an entity that carries only its transform, as a spinning script's is.
    engine::SceneObject windmill("Windmill");
    GameEntity* spinning = game.CreateEntity();
    spinning->AddTransform(&windmill.transform());
    // This entity has no object view, so undoing links by going through the object views alone
    // would miss it.
    windmill.entityLink().Link(*spinning);
    linked.push_back(&windmill);

    container.Dispose();

    for (ecs::ContextBase* context : contexts.allContexts()) {
        SCOPED_TRACE(context->ToString());
        EXPECT_EQ(context->count(), 0);
        EXPECT_EQ(context->retainedEntitiesCount(), 0);
    }
    for (engine::SceneObject* object : linked)
        EXPECT_FALSE(object->entityLink().isLinked()) << object->name();
}

}  // namespace
}  // namespace crowd
