#include "platform/engine/physics/Collider.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/engine/physics/Physics.h"

namespace engine {

Collider::~Collider() {
    // Destroyed without life-cycle calls (its object torn down whole): the rest of the object is
    // already half gone, so no one is told.
    Physics::Forget(*this, false);
}

float Collider::worldRadius() const {
    const float world = _radius * std::abs(transform().scale());
    // A broken radius or scale makes no contact rather than spoiling the step for all colliders.
    return std::isfinite(world) ? world : 0.0f;
}

void Collider::OnEnable() {
    Physics::Activate(*this);
}

void Collider::OnDisable() {
    Physics::Deactivate(*this);
}

void Collider::OnDestroy() {
    Physics::Forget(*this, true);
}

}  // namespace engine
