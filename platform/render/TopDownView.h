#pragma once

#include "platform/engine/Math.h"
#include "platform/render/DrawTarget.h"

namespace engine {
class Camera;
}

namespace render {

// The map as a camera shows it from straight above: the point of the ground that the camera looks
// at is the middle of the picture, and the camera's distance to that point, with its vertical
// field of view, sets how much of the ground the picture's height holds, so a camera that pulls
// back shows everything smaller. World +X is to the right and +Z upwards (the game's camera
// never turns about the vertical).
class TopDownView {
public:
    static constexpr float kGroundHeight = 0.0f;

    // `targetWidth` and `targetHeight` in units that are `unitAspect` times as tall as wide.
    TopDownView(const engine::Camera& camera, float targetWidth, float targetHeight, float unitAspect = 1.0f);

    const engine::Vector3& lookPoint() const { return _lookPoint; }
    // Target units (horizontal) per world unit.
    float scale() const { return _scale; }

    engine::Vector2 ToScreen(const engine::Vector3& world) const;
    // The screen rectangle of a ground rectangle of `size` (x by z) around `centre`.
    ScreenRect ToScreen(const engine::Vector3& centre, float sizeX, float sizeZ) const;

private:
    engine::Vector3 _lookPoint{0.0f};
    engine::Vector2 _screenCentre{0.0f};
    float _scale = 1.0f;
    float _unitAspect = 1.0f;
};

}  // namespace render
