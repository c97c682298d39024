#pragma once

#include <memory>
#include <tuple>

#include "game/ecs/Contexts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace crowd {

// Gives its object an entity that spins steadily at `rotateSpeed` (degrees per second about each
// axis). The entity carries the object's transform, a rotation that starts at identity and the
// spin, but no position and no `ApplyRotation`, so no system writes the turning rotation back to
// the object. When the object is destroyed it is unlinked; the entity stays and keeps spinning
// until the contexts are reset, without the transform that went with the object.
class RotateWithSpeedView final : public engine::Component {
public:
    static auto Injections() { return std::tuple(&RotateWithSpeedView::_contexts); }

    void rotateSpeed(const engine::Vector3& value) { _rotateSpeed = value; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Vector3 _rotateSpeed{0.0f};
    std::shared_ptr<Contexts> _contexts;
};

}  // namespace crowd
