#include "platform/engine/physics/Collider.h"

#include "platform/engine/physics/Physics.h"

namespace engine {

Collider::~Collider() {
    // Destroyed without life-cycle calls (its object torn down whole): the rest of the object is
    // already half gone, so no one is told.
    Physics::Forget(*this, false);
}

void Collider::radius(float value) {
    _radius = value;
    Physics::RadiusChanged(*this);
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
