#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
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
    void radius(float value) { _radius = value; }
    float worldRadius() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics;

    // Asks for the memory the contact step reads: the object's layer and transform.
    void Prepare() const {
        __builtin_prefetch(&sceneObject());
        __builtin_prefetch(&transform());
    }

    float _radius = 0.5f;
    ActiveListSlot _slot;
    // When it last became active: a number that only grows and orders the reports.
    std::uint64_t _activation = 0;
    std::uint32_t _contactCount = 0;  // contacts the step holds for it, active or not
};

}  // namespace engine
