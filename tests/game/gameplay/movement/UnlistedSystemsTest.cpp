/*
 * Gives each test one bare entity in its own contexts, hands the systems under test straight to a
 * pass, and reads the components they leave on the entity. The moving check and the copy of the
 * position run in separate passes, because the test looks at the state between them. The rotation
 * and target systems share one pass, as they write different components.
 */
#include <gtest/gtest.h>

#include "game/gameplay/movement/ApplyTargetPositionSystem.h"
#include "game/gameplay/movement/IsMovingSystem.h"
#include "game/gameplay/movement/RemoveWarpComponentSystem.h"
#include "game/gameplay/movement/SetPreviousPositionSystem.h"
#include "game/gameplay/movement/SyncRotationWithTransformSystem.h"
#include "platform/engine/SceneObject.h"
#include "tests/game/gameplay/movement/MovementTestSupport.h"

// The movement systems that no system list runs.
namespace crowd {
namespace {

using engine::Vector3;

class UnlistedSystemsTest : public ::testing::Test {
protected:
    // The order of these members counts: the entity is created from the game context, which
    // belongs to the contexts.
    Contexts contexts;
    GameContext& game = contexts.game();
    GameEntity& entity = *game.CreateEntity();
};

TEST_F(UnlistedSystemsTest, MovingMeansMoreThanASmallStepFromThePreviousPosition) {
    IsMovingSystem isMoving(contexts);
    SetPreviousPositionSystem setPrevious(contexts);
    entity.AddPosition({0.0f, 0.0f, 0.0f});
    entity.AddPreviousPosition({0.0f, 0.0f, 0.0f});

    // Squared steps of 0.0009 and 0.0016 lie on either side of the threshold of 0.001.
    const struct {
        float x;
        bool moving;
    } steps[] = {{0.04f, true}, {0.07f, false}, {0.11f, true}, {0.11f, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.x);
        entity.ReplacePosition({step.x, 0.0f, 0.0f});
        test_support::RunPass({&isMoving});
        EXPECT_EQ(entity.isMoving(), step.moving);
        // Copied after the check, so the next turn measures from here: 0.04 to 0.07 is a step of
        // 0.03. The last turn repeats 0.11, and its step of zero clears the flag.
        test_support::RunPass({&setPrevious});
        EXPECT_EQ(entity.previousPosition()->Value, entity.position()->Value);
    }
}

TEST_F(UnlistedSystemsTest, TheWarpFlagIsClearedAtTheSystemsTurn) {
    RemoveWarpComponentSystem remove(contexts);
    entity.isNavMeshWarp(true);
    test_support::RunPass({&remove});
    EXPECT_FALSE(entity.isNavMeshWarp());
}

TEST_F(UnlistedSystemsTest, RotationAndPositionAreTakenFromTheirSources) {
    SyncRotationWithTransformSystem syncRotation(contexts);
    ApplyTargetPositionSystem applyTarget(contexts);
    engine::SceneObject object("Object");
    object.transform().rotation(engine::Euler(0.0f, 45.0f, 0.0f));
    entity.isSyncRotationWithTransform(true);
    entity.AddRotation(engine::kIdentity);
    entity.AddTransform(&object.transform());
    // No position is added beforehand, so the one read below can only come from this target.
    entity.AddTargetPosition({1.0f, 2.0f, 3.0f});

    test_support::RunPass({&syncRotation, &applyTarget});

    EXPECT_NEAR(engine::Angle(entity.rotation()->Value, object.transform().rotation()), 0.0f,
                test_support::kDegreesOfRounding);
    EXPECT_EQ(entity.position()->Value, Vector3(1.0f, 2.0f, 3.0f));
}

}  // namespace
}  // namespace crowd
