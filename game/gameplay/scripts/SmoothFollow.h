#pragma once

#include <memory>
#include <tuple>

#include "platform/engine/Component.h"

namespace engine {
class FrameClock;
}

namespace crowd {

// A follow camera of the utility library: it keeps behind its target and above it, and looks at
// it. Every frame it eases its yaw towards the target's, its height towards `height` above the
// target, its place over the ground towards the point `distance` behind the target at that yaw,
// and its view towards the target. Each eases by its damping times the frame time, clamped to a
// whole step, so a larger damping follows more closely. The yaw is its own, from its rotation at
// its start: read back from a view that lags behind, it would hold the camera back. It takes the
// frame clock from the scene's container; without a target it stays where it is.
class SmoothFollow final : public engine::Component {
public:
    static auto Injections() { return std::tuple(&SmoothFollow::_clock); }

    void target(const engine::Transform* value) { _target = value; }
    void distance(float value) { _distance = value; }
    void height(float value) { _height = value; }
    void heightDamping(float value) { _heightDamping = value; }
    void rotationDamping(float value) { _rotationDamping = value; }
    void positionDamping(float value) { _positionDamping = value; }

protected:
    void Start() override;
    void Update() override;

private:
    const engine::Transform* _target = nullptr;
    float _distance = 10.0f;
    float _height = 5.0f;
    float _heightDamping = 2.0f;
    float _rotationDamping = 3.0f;
    float _positionDamping = 3.0f;
    float _yaw = 0.0f;  // degrees about the vertical
    std::shared_ptr<engine::FrameClock> _clock;
};

}  // namespace crowd
