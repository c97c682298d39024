/*
 * Copies a collider's radius into its row when it is listed, so later changes reach the rows only
 * through `Radius`.
 */
#include "platform/engine/physics/ActiveColliders.h"

#include "platform/contracts/Contract.h"

namespace engine {

void ActiveColliders::Add(Collider& collider, ActiveListSlot& slot, const SceneObject& object, float radius,
                          std::uint64_t activation) {
    const bool listed = _rows.Add(slot, {&collider, &object, radius, activation});
    CROWD_ASSERT(listed, "a collider is listed once: rows in activation order give sorted contacts");
}

void ActiveColliders::Radius(const ActiveListSlot& slot, float radius) {
    // An unlisted slot keeps its old index, which may by now be another collider's row.
    if (slot.listed) {
        _rows.at(slot).radius = radius;
    }
}

}  // namespace engine
