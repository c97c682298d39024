/*
 * Moves a camera after its target by easing yaw, place, height and view in turn, each step
 * building on the one before. Start must run first, as it checks the clock that Update reads
 * unchecked and sets the first yaw.
 */
#include "game/gameplay/scripts/SmoothFollow.h"

#include <stdexcept>

#include "platform/engine/FrameClock.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace crowd {

void SmoothFollow::Start() {
    if (!_clock)
        throw std::logic_error("SmoothFollow on \"" + sceneObject().name() + "\" was not injected");
    _yaw = transform().eulerAngles().y;
}

void SmoothFollow::Update() {
    if (_target == nullptr)
        return;
    const float deltaTime = _clock->deltaTime();
    engine::Transform& own = transform();
    const engine::Vector3 target = _target->position();
    const engine::Vector3 current = own.position();

    _yaw = engine::LerpAngle(_yaw, _target->eulerAngles().y, _rotationDamping * deltaTime);
    const engine::Vector3 behind = target - engine::Euler(0.0f, _yaw, 0.0f) * engine::kForward * _distance;
    // This also eases y, but towards the target's own height; the next line overwrites it, again
    // starting from the old y. With height 5, damping 2, a frame of 0.1 s and both at y 0, the
    // share is 0.2 and y becomes 1.
    engine::Vector3 position = engine::Lerp(current, behind, _positionDamping * deltaTime);
    position.y = engine::Lerp(current.y, target.y + _height, _heightDamping * deltaTime);
    const engine::Quaternion view =
        engine::Slerp(own.rotation(), engine::LookRotation(target - position), _rotationDamping * deltaTime);
    own.SetPositionAndRotation(position, view);
}

}  // namespace crowd
