#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/contracts/Contract.h"
#include "platform/ecs/Entity.h"

namespace ecs {

// What a loop over a set's live members knows of the set's membership when it started, so that it
// stops at a change made under it (where contracts are on): the members it walks may have moved.
class MembershipStamp {
public:
    MembershipStamp() = default;
#if CROWD_CONTRACTS
    explicit MembershipStamp(const std::uint32_t& changes) : _changes(&changes), _seen(changes) {}
    void Check() const {
        CROWD_CHECK(
            _changes == nullptr || *_changes == _seen,
            "no member joins or leaves while a loop walks the live members; walk GetEntities() instead");
    }

private:
    const std::uint32_t* _changes = nullptr;
    std::uint32_t _seen = 0;
#else
    void Check() const {}
#endif
};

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
    // For a loop over members(): where contracts are on, it tells a change of membership since.
#if CROWD_CONTRACTS
    MembershipStamp stamp() const {
        return MembershipStamp(_changes);
    }
#else
    MembershipStamp stamp() const {
        return {};
    }
#endif

private:
    static constexpr std::int32_t kAbsent = -1;

    void append(Entity& entity, std::size_t slot) {
        _positions[slot] = static_cast<std::int32_t>(_slots.size());
        _slots.push_back(&entity);
        ++_count;
        noteChange();
    }
#if CROWD_CONTRACTS
    void noteChange() {
        ++_changes;
    }
#else
    void noteChange() {}
#endif
    bool insertMakingRoom(Entity& entity);
    void compact() const;

    mutable std::vector<Entity*> _slots;           // members and holes (nullptr), in entry order
    mutable std::vector<std::int32_t> _positions;  // by storage slot: index into _slots, or -1
    mutable int _holes = 0;
    int _count = 0;
#if CROWD_CONTRACTS
    std::uint32_t _changes = 0;  // joins and leaves, for MembershipStamp
#endif
};

// An iterator that hands out the entity type of a typed context.
template <class TEntity>
class EntityIterator {
public:
    using value_type = TEntity*;
    using difference_type = std::ptrdiff_t;

    EntityIterator() = default;
    explicit EntityIterator(Entity* const* position, MembershipStamp stamp = {})
        : _position(position), _stamp(stamp) {}

    TEntity* operator*() const {
        _stamp.Check();
        return static_cast<TEntity*>(*_position);
    }
    EntityIterator& operator++() {
        _stamp.Check();
        ++_position;
        return *this;
    }
    EntityIterator operator++(int) {
        EntityIterator before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const EntityIterator& a, const EntityIterator& b) {
        return a._position == b._position;
    }

private:
    Entity* const* _position = nullptr;
    [[no_unique_address]] MembershipStamp _stamp;
};

// A view of live members, for loops that change no membership while they run.
template <class TEntity>
class EntityRange {
public:
    explicit EntityRange(std::span<Entity* const> members, MembershipStamp stamp = {})
        : _members(members), _stamp(stamp) {}

    EntityIterator<TEntity> begin() const { return EntityIterator<TEntity>(_members.data(), _stamp); }
    EntityIterator<TEntity> end() const { return EntityIterator<TEntity>(_members.data() + _members.size()); }
    std::size_t size() const { return _members.size(); }
    bool empty() const { return _members.empty(); }

private:
    std::span<Entity* const> _members;
    [[no_unique_address]] MembershipStamp _stamp;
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
