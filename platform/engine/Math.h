#pragma once

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The engine's value types and math. The engine is left-handed with Y up and +Z forward; Euler
// angles are in degrees and applied Z first, then X, then Y (about the fixed world axes); a
// quaternion times a vector rotates the vector.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Quaternion kIdentity{1.0f, 0.0f, 0.0f, 0.0f};  // glm order: w, x, y, z

// Vectors this short or shorter normalise to zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;

inline float SqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}
inline float Magnitude(const Vector3& v) {
    return glm::length(v);
}
inline float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(b - a);
}

// The unit vector along `v`; zero when `v` is not longer than kNormalizeEpsilon. Inline: the
// per-frame steps call it for every character.
inline Vector3 Normalize(const Vector3& v) {
    const float length = Magnitude(v);
    return length > kNormalizeEpsilon ? v / length : Vector3(0.0f);
}

// Interpolation with `t` clamped to 0..1.
float Lerp(float a, float b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
// Between two angles in degrees the shorter way round (from 350 to 10 through 0); the result is
// `a` plus a turn of at most 180 degrees either way.
float LerpAngle(float a, float b, float t);
// Linear interpolation of the components, then normalised; takes the shorter way round.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

// The rotation of the Euler angles (degrees): Z first, then X, then Y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
// The Euler angles (degrees, each in 0..360) that `Euler` turns back into `rotation`.
Vector3 EulerAngles(const Quaternion& rotation);
// `degrees` about `axis` (normalised here).
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation that turns +Z onto `forward` and keeps +Y as close to `up` as it can; the
// identity for a zero `forward`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
// The shortest rotation that turns the direction of `from` onto the direction of `to`; the
// identity when either is zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Angle between two rotations, in degrees.
float Angle(const Quaternion& a, const Quaternion& b);

}  // namespace engine
