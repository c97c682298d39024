/*
 * Steps the target rotation feature on one entity that faces +x, once with a surface normal and
 * once with a rotation given directly. Both end in the entity's rotation, at once or eased by
 * `LerpRotation`, and what asked for the turn is removed when it is done.
 */
#include <gtest/gtest.h>

#include "game/gameplay/movement/TargetRotationFeature.h"
#include "tests/game/gameplay/movement/MovementTestSupport.h"

// Turning to a rotation given directly, or to one that stands the entity on a surface normal.
namespace crowd {
namespace {

using engine::Quaternion;
using engine::Vector3;

class TargetRotationFeatureTest : public test_support::TurnFeatureTest<TargetRotationFeature> {
protected:
    // `entity` and `heading` are initialised before this body runs, although they are declared
    // below it.
    TargetRotationFeatureTest() { entity.AddRotation(heading); }

    GameEntity& entity = *contexts.game().CreateEntity();
    const Quaternion heading = engine::Euler(0.0f, 90.0f, 0.0f);  // facing +x
};

TEST_F(TargetRotationFeatureTest, ASurfaceNormalTiltsTheUpAxisOntoItAndKeepsTheHeading) {
    // Leans 45 degrees from up towards +z. That is square to the heading along +x, so the tilt can
    // reach the normal without moving the forward axis.
    const Vector3 slope = engine::Normalize(Vector3(0.0f, 1.0f, 1.0f));
    entity.AddSurfaceNormal(slope);
    Pass(test_support::kFrame);

    EXPECT_FALSE(entity.hasSurfaceNormal());
    EXPECT_FALSE(entity.hasTargetRotation()) << "applied at once without LerpRotation";
    const Quaternion rotation = entity.rotation()->Value;
    EXPECT_NEAR(engine::Distance(rotation * engine::kUp, slope), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::Distance(rotation * engine::kForward, engine::kRight), 0.0f, 1e-5f)
        << "the tilt is about the heading";
}

TEST_F(TargetRotationFeatureTest, AnEasedTargetRotationTakesThePaceOfLerpRotation) {
    const Quaternion target = engine::Euler(0.0f, 180.0f, 0.0f);
    entity.AddLerpRotation(50.0f);
    entity.AddTargetRotation(target);

    // 50 * 0.015625 = 0.78125, so the first pass leaves the turn unfinished.
    Pass(0.015625f);
    ASSERT_TRUE(entity.hasLerpRotationProgress());
    EXPECT_EQ(entity.lerpRotationProgress()->Value, 0.78125f);
    ExpectRotation(entity.rotation()->Value, engine::Lerp(heading, target, 0.78125f));

    // The progress would reach 1.5625, so the turn ends on the target itself.
    Pass(0.015625f);
    EXPECT_FALSE(entity.hasLerpRotationProgress());
    EXPECT_FALSE(entity.hasTargetRotation());
    ExpectRotation(entity.rotation()->Value, target);
    EXPECT_FALSE(entity.hasLookAt()) << "the look-at chain is not involved";
}

}  // namespace
}  // namespace crowd
