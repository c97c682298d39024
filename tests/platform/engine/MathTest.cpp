/*
 * Checks rotations mostly by their effect: one is applied to an axis and the resulting vector is
 * compared within a tolerance. Where two rotations are compared directly, the sign of the
 * quaternion does not count. The expected values pin down the conventions: angles in degrees,
 * left-handed axes with Y up, roll before pitch before yaw, and an interpolation parameter clamped
 * to 0 to 1.
 */
#include <gtest/gtest.h>

#include "platform/engine/Math.h"
#include "tests/platform/engine/VectorExpectations.h"

namespace engine {
namespace {

using test_support::ExpectNear;
using test_support::kTolerance;

// Two quaternions that describe the same rotation (q and -q) are equal here.
void ExpectSameRotation(const Quaternion& expected, const Quaternion& actual) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations:
    // 1 for q with itself, -1 for q with -q. Taking the absolute value makes both count as equal.
    EXPECT_NEAR(std::abs(glm::dot(expected, actual)), 1.0f, kTolerance);
}

TEST(MathTest, EulerYawTurnsForwardClockwiseSeenFromAbove) {
    // Left-handed, Y up: a positive yaw turns +Z towards +X.
    ExpectNear({1.0f, 0.0f, 0.0f}, Euler(0.0f, 90.0f, 0.0f) * kForward);
    // A yaw of a turns (0, 0, 1) into (sin a, 0, cos a). 227 degrees lies in the third quadrant,
    // so both parts are negative; the literals below repeat the result without any trigonometry.
    ExpectNear({std::sin(glm::radians(227.0f)), 0.0f, std::cos(glm::radians(227.0f))},
               Euler(0.0f, 227.0f, 0.0f) * kForward);
    ExpectNear({-0.7313537f, 0.0f, -0.6819984f}, Euler(0.0f, 227.0f, 0.0f) * kForward);
}

TEST(MathTest, EulerAppliesZThenXThenY) {
    const Vector3 angles(30.0f, 45.0f, 60.0f);
    // Quaternion products act from right to left, so the factor for z, written last, turns the
    // vector first.
    const Quaternion expected =
        AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
    ExpectSameRotation(expected, Euler(angles));
    // Pitch down by 90 degrees, then yaw by 90: forward ends up pointing down either way, but
    // the right axis shows the order: Z (roll) is applied first, Y (yaw) last.
    ExpectNear({0.0f, -1.0f, 0.0f}, Euler(90.0f, 90.0f, 0.0f) * kForward);
    // The pitch turns about the right axis and leaves it alone; the yaw then takes +X to -Z. The
    // other way round, the pitch would lift -Z to +Y.
    ExpectNear({0.0f, 0.0f, -1.0f}, Euler(90.0f, 90.0f, 0.0f) * kRight);
}

TEST(MathTest, EulerAnglesGiveTheAnglesBackInZeroTo360) {
    // Pitches of 89 and 271 stop one degree short of straight down and straight up, where yaw and
    // roll can no longer be told apart.
    const Vector3 cases[] = {{0, 0, 0},      {10, 20, 30}, {350, 227, 5},
                             {45, 300, 200}, {89, 10, 0},  {271, 0, 45}};
    for (const Vector3& angles : cases) {
        const Vector3 back = EulerAngles(Euler(angles));
        // Different angles can describe one rotation, so the round trip compares rotations here
        // and numbers only in the last check.
        ExpectSameRotation(Euler(angles), Euler(back));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    ExpectNear({10.0f, 227.0f, 30.0f}, EulerAngles(Euler(10.0f, 227.0f, 30.0f)));
}

TEST(MathTest, LookRotationPointsForwardAndKeepsUp) {
    const Vector3 direction = glm::normalize(Vector3(1.0f, 0.5f, -2.0f));
    const Quaternion look = LookRotation(direction);
    ExpectNear(direction, look * kForward);
    EXPECT_NEAR((look * kRight).y, 0.0f, kTolerance);  // no roll: right stays level
    EXPECT_GT((look * kUp).y, 0.0f);
    ExpectSameRotation(Euler(0.0f, 90.0f, 0.0f), LookRotation(kRight));
    // A zero vector has no direction to look in and gives the identity.
    ExpectSameRotation(kIdentity, LookRotation(Vector3(0.0f)));
    ExpectNear(kUp, LookRotation(kUp) * kForward);  // straight up still points there
}

TEST(MathTest, NormalizeCutsOffAt1e5) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // Just above the cut-off, 2e-5 already comes out at full length, so nothing fades in between.
    // The last row has length 5: 3 / 5 = 0.6 and 4 / 5 = 0.8.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 1e-5f}, {0.0f, 0.0f, 0.0f}},  // not longer than the cut-off
        {{0.0f, 9e-6f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 2e-5f}, {0.0f, 0.0f, 1.0f}},
        {{3.0f, 0.0f, 4.0f}, {0.6f, 0.0f, 0.8f}},
    };
    for (const Case& c : cases)
        ExpectNear(c.expected, Normalize(c.input));
}

TEST(MathTest, LerpClampsT) {
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    // Without the clamp this would be 2 + 2 * 1.5625 = 5.125.
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 1.5625f), 4.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    ExpectNear({1.0f, 1.0f, 1.0f}, Lerp(Vector3(0.0f), Vector3(1.0f), 3.0f));
    const Quaternion a = Euler(0.0f, 10.0f, 0.0f);
    const Quaternion b = Euler(0.0f, 50.0f, 0.0f);
    ExpectSameRotation(b, Lerp(a, b, 1.5625f));
    ExpectSameRotation(a, Lerp(a, b, -0.5f));
    ExpectSameRotation(Euler(0.0f, 30.0f, 0.0f), Lerp(a, b, 0.5f));
    // A plain weighted sum of two different rotations is shorter than 1, so the result has to be
    // brought back to unit length.
    EXPECT_NEAR(glm::length(Lerp(a, b, 0.3f)), 1.0f, kTolerance);
    // The shorter way round, whichever sign the second quaternion has.
    ExpectSameRotation(Euler(0.0f, 30.0f, 0.0f), Lerp(a, -b, 0.5f));
}

TEST(MathTest, LerpAngleTakesTheShorterWayRound) {
    // The result is not wrapped: 350 to 10 goes up by 20, so halfway is 360, not 0. 810 counts as
    // 90. From 90 to -90 both ways are equally long, and the expected 45 settles that it goes
    // down.
    const struct {
        float a, b, t, expected;
    } cases[] = {
        {10.0f, 50.0f, 0.5f, 30.0f},         {350.0f, 10.0f, 0.5f, 360.0f}, {10.0f, 350.0f, 0.5f, 0.0f},
        {0.0f, 720.0f + 90.0f, 1.0f, 90.0f}, {90.0f, -90.0f, 0.25f, 45.0f}, {0.0f, 90.0f, 2.0f, 90.0f},
        {0.0f, 90.0f, -1.0f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(LerpAngle(c.a, c.b, c.t), c.expected, 1e-4f) << c.a << " to " << c.b << " at " << c.t;
}

TEST(MathTest, FromToRotationTurnsOneDirectionOntoTheOther) {
    ExpectNear({0.0f, 0.0f, 1.0f}, FromToRotation(kUp, Vector3(0.0f, 0.0f, 5.0f)) * kUp);
    // The cross product of opposite vectors is zero and gives no axis. Any perpendicular axis will
    // do, so just the end direction is checked.
    ExpectNear({-1.0f, 0.0f, 0.0f}, FromToRotation(kRight, -kRight) * kRight);  // opposite vectors
    ExpectSameRotation(kIdentity, FromToRotation(kUp, Vector3(0.0f)));
}

}  // namespace
}  // namespace engine
