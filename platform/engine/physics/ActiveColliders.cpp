#include "platform/engine/physics/ActiveColliders.h"

namespace engine {

void ActiveColliders::Add(Collider& collider, ActiveListSlot& slot, const SceneObject& object, float radius,
                          std::uint64_t activation) {
    if (!_rows.Add(slot, {&collider, &object, radius, activation})) {
        _rows.at(slot).activation = activation;
    }
}

void ActiveColliders::Radius(const ActiveListSlot& slot, float radius) {
    if (slot.listed) {
        _rows.at(slot).radius = radius;
    }
}

}  // namespace engine
