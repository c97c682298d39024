#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/physics/ActiveList.h"

namespace engine {

class Collider;
class SceneObject;

// The colliders that are active and enabled, in the order they became so, each with what the
// contact step reads of it kept side by side: its object, its radius and when it became active. A
// walk over them then reads this list in order and, of each collider, only its object's layer and
// transform.
// Leaving is O(1) and leaves a gap; the gaps are closed, keeping the order, at the next `Rows`.
class ActiveColliders {
public:
    struct Row {
        Collider* collider;
        const SceneObject* object;
        float radius;
        std::uint64_t activation;
    };

    // Lists a collider that is not listed yet (its row then stands last, in activation order).
    void Add(Collider& collider, ActiveListSlot& slot, const SceneObject& object, float radius,
             std::uint64_t activation);
    void Remove(ActiveListSlot& slot) { _rows.Remove(slot); }
    // Keeps a listed collider's row up to date with its radius.
    void Radius(const ActiveListSlot& slot, float radius);

    // The rows, without gaps. Valid until a collider is added.
    std::span<const Row> Rows() { return _rows.Rows(); }

private:
    ActiveRows<Row> _rows;
};

}  // namespace engine
