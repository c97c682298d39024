#pragma once

#include <string>
#include <vector>

#include "platform/contracts/Contract.h"
#include "platform/ecs/Component.h"
#include "platform/ecs/ComponentMask.h"

namespace ecs {

class ContextBase;
template <class TEntity>
class Context;

// The key to an entity's constructor, which only a context holds: an entity lives in its
// context's table, where it finds its records, so one made anywhere else could not work.
class TablePlace {
    friend class ContextBase;
    template <class TEntity>
    friend class Context;

    TablePlace() = default;
};

// An entity: one slot per component of its context, an enabled state and the set of owners that
// hold it. Entities are made, recycled and destroyed by their context only; an entity object lives
// as long as its context and is reused, with a new creation index, once it is destroyed and no
// owner holds it any more. An entity object sits in its context's table, which finds the entity's
// records from the object's address; entity types add no fields, so every entity fits the table's
// room for one and needs no destructor of its own. Entity types take over the constructor
// (`using Entity::Entity;`).
class alignas(ComponentTable::kEntityBytes) Entity {
public:
    explicit Entity(TablePlace /*key*/) {}
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    ~Entity() = default;

    // The number the context gave the entity when it was made (or made again).
    int creationIndex() const;
    bool isEnabled() const { return _isEnabled; }
    int totalComponents() const { return table().totalComponents(); }
    const ContextInfo& contextInfo() const;

    // Adding to a taken slot, removing from an empty one, and any change of a destroyed entity raise
    // EcsError and leave the entity as it was.
    void AddComponent(int index, IComponent* component);
    void ReplaceComponent(int index, IComponent* component);
    void RemoveComponent(int index);

    IComponent* GetComponent(int index) const {
        assertSlot(index);
        return cells()[CellOffset(index)].component;
    }
    bool HasComponent(int index) const {
        assertSlot(index);
        return _mask.test(index);
    }
    const ComponentMask& componentMask() const { return _mask; }

    // The spare records of a slot, shared by the context's entities.
    ComponentPool& GetComponentPool(int index) const {
        assertSlot(index);
        return table().pool(index);
    }
    // A record for the slot: a spare one when the pool has one (its fields keep their last values
    // until the caller writes them), else a new one.
    template <class TComponent>
    TComponent* CreateComponent(int index) const {
        ComponentPool& pool = GetComponentPool(index);
        return pool.empty() ? pool.Make<TComponent>() : static_cast<TComponent*>(pool.Pop());
    }

    void Destroy();

    // Owner tracking: an owner (any object but null) holds an entity at most once. Inline for the
    // common case, an entity held by its context and at most one other owner.
    int retainCount() const;
    bool isRetainedBy(const void* owner) const;
    void Retain(const void* owner) {
        CROWD_CHECK(owner != nullptr, "an owner is an object");
        if (_firstOwner == nullptr && !_hasMoreOwners && owner != &context())
            _firstOwner = owner;
        else
            RetainInGeneral(owner);
    }
    void Release(const void* owner) {
        if (owner != nullptr && owner == _firstOwner && _heldByContext)
            _firstOwner = nullptr;  // the context still holds the entity
        else
            ReleaseInGeneral(owner);
    }
    // The hold of `from` becomes one of `to`, which must not hold the entity yet.
    void PassHold(const void* from, const void* to) {
        CROWD_CHECK(to != nullptr, "an owner is an object");
        if (from != nullptr && from == _firstOwner && !_hasMoreOwners && to != from && to != &context())
            _firstOwner = to;
        else
            PassHoldInGeneral(from, to);
    }

    // "Entity_<creation index>(<component names>)".
    std::string ToString() const;

    // The entity's place in its context's storage; fixed for the entity object's life.
    int storageSlot() const { return _storageSlot; }

private:
    friend class ContextBase;

    // Slot indices come from the context's component table, so one outside it is a bug here.
    void assertSlot(int index) const {
        CROWD_ASSERT(index >= 0 && index < totalComponents(),
                     "a slot index names a slot of the entity's context");
    }
    static std::size_t CellOffset(int index) {
        return static_cast<std::size_t>(index) * ComponentTable::kRowCells;
    }
    TableCell* cells() const { return ComponentTable::CellsOf(this); }
    IComponent*& cell(int index) { return cells()[CellOffset(index)].component; }
    ComponentTable& table() const { return ComponentTable::TableOf(this); }
    ContextBase& context() const { return ComponentTable::ContextOf(this); }
    void requireEnabled(const char* action, int index) const {
        if (!_isEnabled)
            throwDisabled(action, index);
    }
    [[noreturn]] void throwDisabled(const char* action, int index) const;
    void RemoveAllComponents();

    void RetainInGeneral(const void* owner);
    void ReleaseInGeneral(const void* owner);
    void PassHoldInGeneral(const void* from, const void* to);
    bool isHeldBy(const void* owner, const ContextBase& context) const;
    // Takes `owner`'s hold away; false when it holds none.
    bool dropHold(const void* owner, const ContextBase& context);
    void addHold(const void* owner, const ContextBase& context);
    bool isHeld() const { return _heldByContext || _firstOwner != nullptr || _hasMoreOwners; }
    // The owners beyond the context and the first one.
    std::vector<const void*>& moreOwners() const;

    // The cells, the table and the context are found from the entity's address, and the creation
    // index lives in the context. The holds that every entity has (its context's and one more, a
    // collector's or a reactive system's) sit in the entity, which the code that takes and drops
    // them touches anyway; further owners are listed in the context.
    ComponentMask _mask;
    int _storageSlot = -1;
    bool _isEnabled = false;
    bool _heldByContext = false;
    bool _hasMoreOwners = false;
    const void* _firstOwner = nullptr;
};

}  // namespace ecs
