/*
 * Converts rotations and points between local and world space by recursing up the parents, so a
 * call costs more the deeper the object sits.
 */
#include "platform/engine/Transform.h"

namespace engine {

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p != nullptr ? p->rotation() * _localRotation : _localRotation;
}

void Transform::rotation(const Quaternion& value) {
    const Transform* p = parent();
    // Normalized so that rounding in the product does not build up; a root stores the value as
    // given.
    _localRotation = p != nullptr ? glm::normalize(glm::inverse(p->rotation()) * value) : value;
}

void Transform::SetPositionAndRotation(const Vector3& worldPosition, const Quaternion& worldRotation) {
    position(worldPosition);
    rotation(worldRotation);
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    return position() + rotation() * (scale() * localPoint);
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    const float s = scale();
    const Vector3 unscaled = glm::inverse(rotation()) * (worldPoint - position());
    // At zero scale no inverse exists, so a child positioned under such a parent gets local
    // position zero.
    return s != 0.0f ? unscaled / s : Vector3(0.0f);
}

}  // namespace engine
