/*
 * Interpolates numbers, angles and rotations, and converts between quaternions, Euler angles and
 * directions on top of GLM. Interpolation factors pass through Clamp01, so a factor outside 0..1
 * gives an end point. Functions that take directions normalise them first and treat a zero result
 * as having no direction.
 */
#include "platform/engine/Math.h"

#include <cmath>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/constants.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {
namespace {

// fmod keeps the sign of its first operand, so a negative remainder is moved up by one turn: -30
// becomes 330.
float WrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

float LerpAngle(float a, float b, float t) {
    // Shifting by 180 around the wrap puts the turn between -180 and 180. From 350 to 10, -340 +
    // 180 = -160 wraps to 200, a turn of 20. The sum below is not wrapped, so halfway gives 360,
    // not 0.
    const float turn = WrapDegrees(b - a + 180.0f) - 180.0f;
    return a + turn * Clamp01(t);
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation. Choosing the sign with a non-negative dot product gives the
    // shorter way and keeps the blend from cancelling to zero length before it is normalised.
    const Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + target * t);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

Quaternion Euler(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    // Euler(x, y, z) is the matrix Ry * Rx * Rz; its entries give the angles back.
    const glm::mat3 m = glm::mat3_cast(rotation);  // m[column][row]
    // Rounding can push the entry just past 1 or -1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: only y + z or y - z is known; put it all in y
        // With z taken as 0 the first column is (cos y, 0, -sin y), which gives y by itself.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalize(axis);
    return unit == Vector3(0.0f) ? kIdentity : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalize(forward);
    if (z == Vector3(0.0f))
        return kIdentity;
    const Vector3 x = Normalize(glm::cross(up, z));
    if (x == Vector3(0.0f))
        return FromToRotation(kForward, z);  // looking straight along `up`
    // z and x are unit length and perpendicular, so y needs no normalising.
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalize(from);
    const Vector3 b = Normalize(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f))
        return kIdentity;
    return glm::rotation(a, b);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q count as equal, which limits the angle to 180 degrees; the
    // minimum keeps rounding from taking acos out of its domain.
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return glm::degrees(2.0f * std::acos(dot));
}

}  // namespace engine
