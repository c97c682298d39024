/*
 * Reduces a camera to a look point and one scale in the constructor; both ToScreen forms then work
 * from these alone. The camera is not kept, so a moved camera needs a new view.
 */
#include "platform/render/TopDownView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

namespace render {
namespace {

// A camera closer to the ground than this is taken to be this far away.
constexpr float kMinimumDistance = 0.5f;

}  // namespace

TopDownView::TopDownView(const engine::Camera& camera, float targetWidth, float targetHeight,
                         float unitAspect)
    : _screenCentre(targetWidth * 0.5f, targetHeight * 0.5f), _unitAspect(unitAspect) {
    const engine::Transform& transform = camera.transform();
    const engine::Vector3 eye = transform.position();
    const engine::Vector3 forward = transform.forward();
    const float height = eye.y - kGroundHeight;
    // Follows the view ray down to the ground: from height 10 with forward (0, -0.8, 0.6) it runs
    // 12.5 and lands 7.5 further along Z. The -1e-3 limit keeps a nearly level camera from
    // dividing by almost zero.
    if (forward.y < -1e-3f && height > 0.0f) {
        _lookPoint = eye + forward * (height / -forward.y);
    } else {
        _lookPoint = {eye.x, kGroundHeight, eye.z};  // looking level or up: the ground below the eye
    }
    const float distance = std::max(engine::Distance(eye, _lookPoint), std::max(height, kMinimumDistance));
    const float halfHeightInWorld = distance * std::tan(glm::radians(camera.fieldOfView() * 0.5f));
    // With distance 10, a 90 degree field of view, a height of 400 and square units, half the
    // picture holds 10 world units, so the scale is 200 / 10 = 20.
    _scale = (targetHeight * 0.5f * unitAspect) / halfHeightInWorld;
}

engine::Vector2 TopDownView::ToScreen(const engine::Vector3& world) const {
    // Z is subtracted because screen y grows downwards.
    return {_screenCentre.x + (world.x - _lookPoint.x) * _scale,
            _screenCentre.y - (world.z - _lookPoint.z) * _scale / _unitAspect};
}

ScreenRect TopDownView::ToScreen(const engine::Vector3& centre, float sizeX, float sizeZ) const {
    const engine::Vector2 topLeft = ToScreen(centre + engine::Vector3(-sizeX * 0.5f, 0.0f, sizeZ * 0.5f));
    return {topLeft.x, topLeft.y, sizeX * _scale, sizeZ * _scale / _unitAspect};
}

}  // namespace render
