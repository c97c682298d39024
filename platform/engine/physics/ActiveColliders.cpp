#include "platform/engine/physics/ActiveColliders.h"

namespace engine {

void ActiveColliders::Add(Collider& collider, ActiveListSlot& slot, const SceneObject& object, float radius,
                          std::uint64_t activation) {
    if (slot.listed) {
        _rows[slot.index].activation = activation;
        return;
    }
    slot = {_rows.size(), true};
    _rows.push_back({&collider, &object, radius, activation});
    _slots.push_back(&slot);
}

void ActiveColliders::Remove(ActiveListSlot& slot) {
    if (!slot.listed) {
        return;
    }
    _rows[slot.index].collider = nullptr;
    _slots[slot.index] = nullptr;
    slot.listed = false;
    _hasGaps = true;
}

void ActiveColliders::Radius(const ActiveListSlot& slot, float radius) {
    if (slot.listed) {
        _rows[slot.index].radius = radius;
    }
}

std::span<const ActiveColliders::Row> ActiveColliders::Rows() {
    if (_hasGaps) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _rows.size(); ++i) {
            if (_rows[i].collider == nullptr) {
                continue;
            }
            _rows[kept] = _rows[i];
            _slots[kept] = _slots[i];
            _slots[kept]->index = kept;
            ++kept;
        }
        _rows.resize(kept);
        _slots.resize(kept);
        _hasGaps = false;
    }
    return _rows;
}

}  // namespace engine
