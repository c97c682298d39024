/*
 * Steps the look-at feature by hand on one leader and checks how a point to face becomes a
 * rotation. A point turns into a target rotation, and a progress value grows by pace times frame
 * time until it reaches 1, when target and progress are removed. Without a pace the target is
 * applied in the same pass. The leader carries its components from pass to pass, so the order of
 * the calls within a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/gameplay/movement/LookAtFeature.h"
#include "tests/game/gameplay/movement/MovementTestSupport.h"

// Turning to a point to face: eased over several passes at the pace of `LerpLookAt`, or at once.
namespace crowd {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Frames of 0.02 or longer finish a turn in one pass, since 50 * 0.02 = 1.
constexpr float kPace = 50.0f;

class LookAtFeatureTest : public test_support::TurnFeatureTest<LookAtFeature> {
protected:
    LookAtFeatureTest() {
        leader.AddPosition({2.0f, 0.0f, 2.0f});
        leader.AddRotation(engine::kIdentity);
    }

    // The offset is taken from the leader's own position, so it gives the direction to face
    // directly. Replacing lets a new point be set whether or not an old one is there.
    void Face(const Vector3& offset) { leader.ReplaceLookAtPosition(leader.position()->Value + offset); }

    GameEntity& leader = *contexts.game().CreateEntity();
    // Where a turn to an offset along +x ends, starting from identity, which faces +z.
    const Quaternion facingRight = engine::Euler(0.0f, 90.0f, 0.0f);
};

TEST_F(LookAtFeatureTest, AnEasedTurnAdvancesByPaceTimesFrameTimeAndEndsExactlyOnTheTarget) {
    const struct {
        float deltaTime;
        std::vector<float> progressByPass;  // 1 is the pass in which the turn ends
    } cases[] = {
        {0.015625f, {0.78125f, 1.0f}},  // 1.5625 clamped in the second pass
        {0.02f, {1.0f}},                // starts and ends in one pass
        {0.1f, {1.0f}},
    };
    for (const auto& turn : cases) {
        SCOPED_TRACE(turn.deltaTime);
        // The same leader serves all cases, so the rotation is reset, and the pace is replaced
        // because it is still there from the case before.
        leader.ReplaceRotation(engine::kIdentity);
        leader.ReplaceLerpLookAt(kPace);
        Face({5.0f, 0.0f, 0.0f});
        for (const float progress : turn.progressByPass) {
            // Taken anew before each pass, because the blend starts from the rotation the last
            // pass left, not from the one the turn began with.
            const Quaternion before = leader.rotation()->Value;
            Pass(turn.deltaTime);
            EXPECT_FALSE(leader.hasLookAtPosition()) << "the point is consumed in the pass it is seen";
            if (progress < 1.0f) {
                ASSERT_TRUE(leader.hasLerpLookAtProgress());
                EXPECT_EQ(leader.lerpLookAtProgress()->Value, progress);
                ASSERT_TRUE(leader.hasLookAt());
                ExpectRotation(leader.rotation()->Value, engine::Lerp(before, facingRight, progress));
            } else {
                EXPECT_FALSE(leader.hasLerpLookAtProgress());
                EXPECT_FALSE(leader.hasLookAt());
                ExpectRotation(leader.rotation()->Value, facingRight);
            }
        }
    }
}

TEST_F(LookAtFeatureTest, WithoutAPaceTheTurnIsInstant) {
    // No `LerpLookAt` is added in this test. The point lies straight behind, so the turn is a half
    // circle.
    Face({0.0f, 0.0f, -3.0f});
    Pass(test_support::kFrame);

    ExpectRotation(leader.rotation()->Value, engine::Euler(0.0f, 180.0f, 0.0f));
    EXPECT_FALSE(leader.hasLookAt());
    EXPECT_FALSE(leader.hasLerpLookAtProgress());

    // A target set directly, without a point, takes the same instant path.
    leader.ReplaceLookAt(facingRight);
    Pass(test_support::kFrame);
    ExpectRotation(leader.rotation()->Value, facingRight);
    EXPECT_FALSE(leader.hasLookAt());
}

TEST_F(LookAtFeatureTest, ANewPointDuringATurnRestartsItFromTheRotationReachedSoFar) {
    leader.AddLerpLookAt(kPace);
    Face({5.0f, 0.0f, 0.0f});
    Pass(0.015625f);
    // The new turn has to blend from here, not from the identity rotation where the first one
    // began.
    const Quaternion reached = leader.rotation()->Value;

    Face({0.0f, 0.0f, -5.0f});
    Pass(0.015625f);

    const Quaternion facingBack = engine::Euler(0.0f, 180.0f, 0.0f);
    ASSERT_TRUE(leader.hasLerpLookAtProgress());
    EXPECT_EQ(leader.lerpLookAtProgress()->Value, 0.78125f) << "restarted at 0, not carried to 1";
    ExpectRotation(leader.lookAt()->TargetRotation, facingBack);
    ExpectRotation(leader.rotation()->Value, engine::Lerp(reached, facingBack, 0.78125f));

    // 0.78125 + 0.78125 = 1.5625 is past 1, so the restarted turn ends here.
    Pass(0.015625f);
    ExpectRotation(leader.rotation()->Value, facingBack);
    EXPECT_FALSE(leader.hasLookAt());
}

TEST_F(LookAtFeatureTest, ATurnWhoseTargetIsTakenAwayStopsWhereItIs) {
    leader.AddLerpLookAt(kPace);
    Face({5.0f, 0.0f, 0.0f});
    // Advances only 50 * 0.001 = 0.05. The next pass could not finish the turn either, so the
    // progress can vanish only because the target is gone.
    Pass(0.001f);
    leader.RemoveLookAt();
    const Quaternion reached = leader.rotation()->Value;

    Pass(0.001f);

    EXPECT_FALSE(leader.hasLerpLookAtProgress());
    ExpectRotation(leader.rotation()->Value, reached);
}

}  // namespace
}  // namespace crowd
