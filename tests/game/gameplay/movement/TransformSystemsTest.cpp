/*
 * Checks, one system at a time, which side wins when an entity and its scene object disagree.
 * Placing writes to the object when the entity changes, applying the rotation writes on every
 * pass, and syncing copies the object's position back silently. The last two tests cover flags
 * that are cleared once they have been acted on. Several tests move the object behind the entity's
 * back, so that a write, or its absence, can be seen.
 */
#include <gtest/gtest.h>

#include "game/gameplay/movement/AddPreviousPositionSystem.h"
#include "game/gameplay/movement/ApplyPositionAndRotationToTransformSystem.h"
#include "game/gameplay/movement/ApplyRotationToTransformSystem.h"
#include "game/gameplay/movement/InitPositionSystem.h"
#include "game/gameplay/movement/SyncPositionWithTransformSystem.h"
#include "platform/engine/SceneObject.h"
#include "tests/game/gameplay/movement/MovementTestSupport.h"

// How positions and rotations pass between entities and their scene objects (members 43 to 46),
// and the two flag-driven members that nothing in the game triggers (31, 46).
namespace crowd {
namespace {

using engine::Quaternion;
using engine::Vector3;

class TransformSystemsTest : public ::testing::Test {
protected:
    // The flag is set before the components, so an entity built with it is at no moment complete
    // without it. The entity gets a pointer to the object's transform, so the object must live as
    // long as passes run.
    GameEntity& Placed(engine::SceneObject& object, const Vector3& position, const Quaternion& rotation,
                       bool notPositionable = false) {
        GameEntity& entity = *game.CreateEntity();
        entity.isNotPositionable(notPositionable);
        entity.AddPosition(position);
        entity.AddRotation(rotation);
        entity.AddTransform(&object.transform());
        return entity;
    }

    Contexts contexts;
    // Initialised from `contexts`, so it has to stay below it.
    GameContext& game = contexts.game();
    const Quaternion turned = engine::Euler(0.0f, 90.0f, 0.0f);
};

TEST_F(TransformSystemsTest, OnlyEntitiesWithoutNotPositionablePlaceTheirObjectAndOnlyOnAChange) {
    ApplyPositionAndRotationToTransformSystem place(contexts);
    engine::SceneObject cameraObject("Camera");
    engine::SceneObject characterObject("Character");
    GameEntity& camera = Placed(cameraObject, {1.0f, 2.0f, 3.0f}, turned);
    // Differs from the camera in the flag, so only that can keep its object at the origin.
    GameEntity& character = Placed(characterObject, {5.0f, 0.0f, 5.0f}, turned, true);

    test_support::RunPass({&place});
    EXPECT_EQ(cameraObject.transform().position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_NEAR(engine::Angle(cameraObject.transform().rotation(), turned), 0.0f,
                test_support::kDegreesOfRounding);
    EXPECT_EQ(characterObject.transform().position(), Vector3(0.0f));

    // A system that wrote on every pass would put the object back to (1, 2, 3).
    cameraObject.transform().position({9.0f, 9.0f, 9.0f});
    test_support::RunPass({&place});
    EXPECT_EQ(cameraObject.transform().position(), Vector3(9.0f, 9.0f, 9.0f))
        << "nothing changed on the entity";

    // Both entities change, yet only the camera's object may follow.
    camera.ReplacePosition({0.0f, 4.0f, -6.0f});
    character.ReplacePosition({7.0f, 0.0f, 7.0f});
    test_support::RunPass({&place});
    EXPECT_EQ(cameraObject.transform().position(), Vector3(0.0f, 4.0f, -6.0f));
    EXPECT_EQ(characterObject.transform().position(), Vector3(0.0f));
}

TEST_F(TransformSystemsTest, TheRotationIsWrittenEveryPassOnceTheEntityHasItsObject) {
    ApplyRotationToTransformSystem apply(contexts);
    engine::SceneObject object("Leader");
    // Carries the flag and a rotation but no transform, so the first pass has to skip it.
    GameEntity& leader = *game.CreateEntity();
    leader.isApplyRotation(true);
    leader.AddRotation(turned);
    ASSERT_NO_THROW(test_support::RunPass({&apply})) << "no view bound yet";

    leader.AddTransform(&object.transform());
    test_support::RunPass({&apply});
    EXPECT_NEAR(engine::Angle(object.transform().rotation(), turned), 0.0f, test_support::kDegreesOfRounding);

    // Turned away by hand while the entity stays the same. Unlike placing, this system has to
    // write again.
    object.transform().rotation(engine::kIdentity);
    test_support::RunPass({&apply});
    EXPECT_NEAR(engine::Angle(object.transform().rotation(), turned), 0.0f, test_support::kDegreesOfRounding)
        << "written though unchanged";
}

TEST_F(TransformSystemsTest, ThePositionFollowsTheObjectInPlaceWithoutAnyoneHearingOfIt) {
    SyncPositionWithTransformSystem sync(contexts);
    ApplyPositionAndRotationToTransformSystem place(contexts);
    engine::SceneObject object("Camera");
    GameEntity& entity = Placed(object, {1.0f, 0.0f, 1.0f}, engine::kIdentity);
    entity.isSyncPositionWithTransform(true);
    // Uses up the changes made by building the entity. Left pending, they would make the last pass
    // place the object and fail the final check.
    test_support::RunPass({&place});
    // Remembered so that a swap of the component for a new one would show.
    const PositionComponent* record = entity.position();
    // Created once the position is already there, so it counts only what is announced from here
    // on.
    auto positionChanges = ecs::CreateCollector(game, {GameMatcher::Position().Added()});

    object.transform().position({3.0f, 0.0f, -2.0f});
    test_support::RunPass({&sync});

    EXPECT_EQ(entity.position()->Value, Vector3(3.0f, 0.0f, -2.0f));
    EXPECT_EQ(entity.position(), record) << "the same record, written in place";
    EXPECT_EQ(positionChanges->count(), 0);
    // The entity still holds (3, 0, -2). If the sync had counted as a change, the next pass of
    // `place` would pull the object back there.
    object.transform().position({8.0f, 0.0f, 8.0f});
    test_support::RunPass({&place});
    EXPECT_EQ(object.transform().position(), Vector3(8.0f, 0.0f, 8.0f)) << "placing did not react";
}

TEST_F(TransformSystemsTest, InitPositionHandsAPlacedEntityOverToTheEngine) {
    InitPositionSystem init(contexts);
    engine::SceneObject object("Object");
    GameEntity& handedOver = Placed(object, {1.0f, 0.0f, 1.0f}, engine::kIdentity);
    // Meets every condition except that it is already marked `NotPositionable`.
    GameEntity& alreadyOver = Placed(object, {1.0f, 0.0f, 1.0f}, engine::kIdentity, true);
    // Has neither position nor transform, so its request stays pending.
    GameEntity& noObject = *game.CreateEntity();

    for (GameEntity* entity : {&handedOver, &alreadyOver, &noObject})
        entity->isInitPosition(true);
    test_support::RunPass({&init});

    EXPECT_TRUE(handedOver.isNotPositionable());
    EXPECT_FALSE(handedOver.isInitPosition());
    EXPECT_TRUE(alreadyOver.isInitPosition()) << "left as it was";
    EXPECT_TRUE(noObject.isInitPosition());
    EXPECT_FALSE(noObject.isNotPositionable());
}

TEST_F(TransformSystemsTest, PreviousPositionableStartsThePreviousPositionAtThePosition) {
    AddPreviousPositionSystem add(contexts);
    GameEntity& entity = *game.CreateEntity();
    entity.AddPosition({2.0f, 0.0f, 3.0f});
    entity.isPreviousPositionable(true);
    // Asks for a previous position without having a position to copy. The pass has to leave it
    // alone without throwing.
    GameEntity& withoutPosition = *game.CreateEntity();
    withoutPosition.isPreviousPositionable(true);

    ASSERT_NO_THROW(test_support::RunPass({&add}));

    EXPECT_EQ(entity.previousPosition()->Value, Vector3(2.0f, 0.0f, 3.0f));
    // The request is spent once the position has been copied.
    EXPECT_FALSE(entity.isPreviousPositionable());
    EXPECT_FALSE(withoutPosition.hasPreviousPosition());
}

}  // namespace
}  // namespace crowd
