#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/ecs/Entity.h"

namespace ecs {

// An ordered set of entities of one context: members keep the order in which they entered.
// Insert, erase and contains are O(1): membership is looked up by the entity's storage slot in its
// context, and an erased member leaves a hole that the next read closes.
class EntitySet {
public:
    bool contains(const Entity& entity) const {
        const auto slot = static_cast<std::size_t>(entity.storageSlot());
        return slot < _positions.size() && _positions[slot] != kAbsent;
    }
    bool insert(Entity& entity) {
        const auto slot = static_cast<std::size_t>(entity.storageSlot());
        if (slot >= _positions.size() || (_holes != 0 && _slots.size() == _slots.capacity()))
            return insertMakingRoom(entity);
        if (_positions[slot] != kAbsent)
            return false;
        append(entity, slot);
        return true;
    }
    bool erase(Entity& entity);
    void clear();
    // Makes room for members up to storage slot `storageSlots`, so that inserting them allocates nothing.
    void Reserve(std::size_t storageSlots);

    int count() const { return _count; }
    // The members in entry order. Valid until the set changes.
    std::span<Entity* const> members() const {
        if (_holes != 0)
            compact();
        return _slots;
    }

private:
    static constexpr std::int32_t kAbsent = -1;

    void append(Entity& entity, std::size_t slot) {
        _positions[slot] = static_cast<std::int32_t>(_slots.size());
        _slots.push_back(&entity);
        ++_count;
    }
    bool insertMakingRoom(Entity& entity);
    void compact() const;

    mutable std::vector<Entity*> _slots;           // members and holes (nullptr), in entry order
    mutable std::vector<std::int32_t> _positions;  // by storage slot: index into _slots, or -1
    mutable int _holes = 0;
    int _count = 0;
};

// An iterator that hands out the entity type of a typed context.
template <class TEntity>
class EntityIterator {
public:
    using value_type = TEntity*;
    using difference_type = std::ptrdiff_t;

    EntityIterator() = default;
    explicit EntityIterator(Entity* const* position) : _position(position) {}

    TEntity* operator*() const { return static_cast<TEntity*>(*_position); }
    EntityIterator& operator++() {
        ++_position;
        return *this;
    }
    EntityIterator operator++(int) {
        EntityIterator before = *this;
        ++_position;
        return before;
    }
    friend bool operator==(const EntityIterator&, const EntityIterator&) = default;

private:
    Entity* const* _position = nullptr;
};

// A view of live members, for loops that change no membership while they run.
template <class TEntity>
class EntityRange {
public:
    explicit EntityRange(std::span<Entity* const> members) : _members(members) {}

    EntityIterator<TEntity> begin() const { return EntityIterator<TEntity>(_members.data()); }
    EntityIterator<TEntity> end() const { return EntityIterator<TEntity>(_members.data() + _members.size()); }
    std::size_t size() const { return _members.size(); }
    bool empty() const { return _members.empty(); }

private:
    std::span<Entity* const> _members;
};

// A copy of the members at one moment. It stays valid, unchanged, while the caller changes or
// destroys entities; the storage is recycled once no snapshot refers to it any more.
template <class TEntity>
class EntitySnapshot {
public:
    EntitySnapshot() = default;
    explicit EntitySnapshot(std::shared_ptr<const std::vector<Entity*>> members)
        : _members(std::move(members)) {}

    EntityIterator<TEntity> begin() const { return EntityIterator<TEntity>(data()); }
    EntityIterator<TEntity> end() const { return EntityIterator<TEntity>(data() + size()); }
    std::size_t size() const { return _members ? _members->size() : 0; }
    bool empty() const { return size() == 0; }
    TEntity* operator[](std::size_t i) const { return static_cast<TEntity*>((*_members)[i]); }

private:
    Entity* const* data() const { return _members ? _members->data() : nullptr; }

    std::shared_ptr<const std::vector<Entity*>> _members;
};

// Keeps the latest snapshot of an EntitySet until the set changes.
class SnapshotCache {
public:
    std::shared_ptr<const std::vector<Entity*>> Get(const EntitySet& set);
    void Invalidate() {
        if (_current)
            _spare = std::move(_current);
    }

private:
    std::shared_ptr<std::vector<Entity*>> _current;
    std::shared_ptr<std::vector<Entity*>> _spare;
};

}  // namespace ecs
