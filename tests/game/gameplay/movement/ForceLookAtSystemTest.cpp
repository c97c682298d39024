/*
 * Runs two systems in turn on one entity: the first copies the entity's rotation onto its scene
 * object while the force flag is set, and the second drops the flag once the look-at component is
 * gone.
 */
#include <gtest/gtest.h>

#include "game/gameplay/movement/ForceLookAtSystem.h"
#include "game/gameplay/movement/RemoveForceLookAtSystem.h"
#include "platform/engine/SceneObject.h"
#include "tests/game/gameplay/movement/MovementTestSupport.h"

// The pair that no list runs: the rotation is pressed onto the object while a look-at turn lasts.
namespace crowd {
namespace {

TEST(ForceLookAtSystemTest, TheRotationIsPressedOntoTheObjectUntilTheLookAtGoes) {
    Contexts contexts;
    ForceLookAtSystem force(contexts);
    RemoveForceLookAtSystem release(contexts);
    engine::SceneObject object("Object");
    GameEntity& entity = *contexts.game().CreateEntity();
    const engine::Quaternion turned = engine::Euler(0.0f, 30.0f, 0.0f);
    entity.isForceLookAt(true);
    // The entity gets a pointer to the transform, so `object` has to outlive the passes.
    entity.AddTransform(&object.transform());
    entity.AddRotation(turned);
    entity.AddLookAt(turned);

    test_support::RunPass({&force, &release});
    EXPECT_NEAR(engine::Angle(object.transform().rotation(), turned), 0.0f, test_support::kDegreesOfRounding);
    EXPECT_TRUE(entity.isForceLookAt()) << "the turn still lasts";

    entity.RemoveLookAt();
    test_support::RunPass({&force, &release});
    EXPECT_FALSE(entity.isForceLookAt());
    // Moves the object 30 degrees away from the entity's rotation, far beyond the tolerance, so
    // one more write by `force` would show.
    object.transform().rotation(engine::kIdentity);
    test_support::RunPass({&force, &release});
    EXPECT_NEAR(engine::Angle(object.transform().rotation(), engine::kIdentity), 0.0f,
                test_support::kDegreesOfRounding)
        << "left alone once the turn is over";
}

}  // namespace
}  // namespace crowd
