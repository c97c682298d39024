#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/physics/ActiveList.h"

namespace engine {

// The eye the scene is drawn from: its object's transform places and turns it, and the vertical
// field of view (degrees) sets how much of the world the picture holds at a given distance.
class Camera : public Component {
public:
    static constexpr float kDefaultFieldOfView = 60.0f;

    Camera() = default;
    ~Camera() override;

    float fieldOfView() const { return _fieldOfView; }
    // Raises std::invalid_argument outside (0, 180).
    void fieldOfView(float degrees);

    // The first camera to become active and enabled that still is; nullptr when none.
    static Camera* main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = kDefaultFieldOfView;
    ActiveListSlot _slot;
};

}  // namespace engine
