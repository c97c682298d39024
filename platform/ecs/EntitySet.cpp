#include "platform/ecs/EntitySet.h"

#include <algorithm>

#include "platform/ecs/Entity.h"

namespace ecs {
namespace {

// Erased members leave holes; once there are more holes than this and than members, the holes are
// closed at once so that a set nobody reads does not grow without bound.
constexpr int kEagerCompactHoles = 64;

}  // namespace

bool EntitySet::insertMakingRoom(Entity& entity) {
    const auto slot = static_cast<std::size_t>(entity.storageSlot());
    if (slot >= _positions.size())
        Reserve(std::max(slot + 1, _positions.size() * 2));
    if (_positions[slot] != kAbsent)
        return false;
    // The holes make the room for a new member before the list would grow.
    if (_holes != 0 && _slots.size() == _slots.capacity())
        compact();
    append(entity, slot);
    return true;
}

bool EntitySet::erase(Entity& entity) {
    if (!contains(entity))
        return false;
    auto& position = _positions[static_cast<std::size_t>(entity.storageSlot())];
    const auto erased = static_cast<std::size_t>(position);
    position = kAbsent;
    --_count;
    noteChange();
    if (erased + 1 == _slots.size()) {
        _slots.pop_back();  // the newest member leaves no hole
        return true;
    }
    _slots[erased] = nullptr;
    ++_holes;
    if (_holes > kEagerCompactHoles && _holes > _count)
        compact();
    return true;
}

void EntitySet::Reserve(std::size_t storageSlots) {
    if (storageSlots > _positions.size())
        _positions.resize(storageSlots, kAbsent);
    // With room for a member of every slot, the list never grows: its holes make room first.
    _slots.reserve(_positions.size());
}

void EntitySet::clear() {
    for (Entity* entity : _slots) {
        if (entity != nullptr)
            _positions[static_cast<std::size_t>(entity->storageSlot())] = kAbsent;
    }
    _slots.clear();
    _holes = 0;
    _count = 0;
    noteChange();
}

void EntitySet::compact() const {
    std::size_t kept = 0;
    for (Entity* entity : _slots) {
        if (entity == nullptr)
            continue;
        _positions[static_cast<std::size_t>(entity->storageSlot())] = static_cast<std::int32_t>(kept);
        _slots[kept++] = entity;
    }
    _slots.resize(kept);
    _holes = 0;
}

std::shared_ptr<const std::vector<Entity*>> SnapshotCache::Get(const EntitySet& set) {
    if (!_current) {
        if (_spare && _spare.use_count() == 1) {
            _current = std::move(_spare);
        } else {
            _current = std::make_shared<std::vector<Entity*>>();
        }
        _spare.reset();
        const auto members = set.members();
        _current->assign(members.begin(), members.end());
    }
    return _current;
}

}  // namespace ecs
