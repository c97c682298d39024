#pragma once

#include <cmath>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/ActiveList.h"

namespace engine {

// A trigger circle in the ground plane around its object's position. Its world radius is `radius`
// times the object's world scale. While it is active and enabled, the contact step tells the
// components of its object when it begins and ends overlapping another collider whose layer
// meets its own (see Physics).
class Collider : public Component {
public:
    Collider() = default;
    ~Collider() override;

    float radius() const { return _radius; }
    void radius(float value);
    float worldRadius() const { return WorldRadius(_radius, transform()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics;

    static float WorldRadius(float radius, const Transform& transform) {
        const float world = radius * std::abs(transform.scale());
        // A broken radius or scale makes no contact rather than spoiling the step for all colliders.
        return std::isfinite(world) ? world : 0.0f;
    }

    float _radius = 0.5f;
    ActiveListSlot _slot;
    std::uint32_t _contactCount = 0;  // contacts the step holds for it, active or not
};

}  // namespace engine
