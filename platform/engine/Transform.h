#pragma once

#include "platform/engine/Math.h"

namespace engine {

class SceneObject;

// Where a scene object is: position, rotation and uniform scale relative to its parent (world
// values when it has none). World values are derived from the parents each time they are read;
// setting one changes the local values so that the world value results.
class Transform {
public:
    explicit Transform(SceneObject& sceneObject) : _sceneObject(&sceneObject) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return *_sceneObject; }
    // The parent object's transform; nullptr for a root object.
    Transform* parent() const { return _parent; }

    const Vector3& localPosition() const { return _localPosition; }
    void localPosition(const Vector3& value) { _localPosition = value; }
    const Quaternion& localRotation() const { return _localRotation; }
    void localRotation(const Quaternion& value) { _localRotation = value; }
    float localScale() const { return _localScale; }
    void localScale(float value) { _localScale = value; }
    Vector3 localEulerAngles() const { return EulerAngles(_localRotation); }
    void localEulerAngles(const Vector3& degrees) { _localRotation = Euler(degrees); }

    Vector3 position() const {
        return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
    }
    void position(const Vector3& value) {
        _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(value) : value;
    }
    Quaternion rotation() const;
    void rotation(const Quaternion& value);
    // The world scale: the product of the local scales up the hierarchy.
    float scale() const { return _parent != nullptr ? _parent->scale() * _localScale : _localScale; }
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void eulerAngles(const Vector3& degrees) { rotation(Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& worldPosition, const Quaternion& worldRotation);

    // The world directions of the object's +Z, +X and +Y axes.
    Vector3 forward() const { return rotation() * kForward; }
    Vector3 right() const { return rotation() * kRight; }
    Vector3 up() const { return rotation() * kUp; }

    // A point given in this object's space, in world space, and back.
    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;

private:
    friend class SceneObject;

    SceneObject* _sceneObject;
    // Kept by the object as it joins or leaves a parent, so that a root answers without reading it.
    Transform* _parent = nullptr;
    Vector3 _localPosition{0.0f};
    Quaternion _localRotation = kIdentity;
    float _localScale = 1.0f;
};

}  // namespace engine
