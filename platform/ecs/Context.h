#pragma once

#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/ecs/Component.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntitySet.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Matcher.h"

namespace ecs {

// An index over a group of a context, registered on the context by name.
class IEntityIndex {
public:
    virtual ~IEntityIndex() = default;
    virtual const std::string& name() const = 0;
};

// A context owns its entities, their component records (through one pool per slot), its groups and
// its entity indices. Entities are numbered in creation order from the first creation index.
class ContextBase : private IGroupOwner {
public:
    ContextBase(int totalComponents, int startCreationIndex, ContextInfo contextInfo);
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;
    virtual ~ContextBase();

    int totalComponents() const { return _totalComponents; }
    const ContextInfo& contextInfo() const { return _contextInfo; }
    int count() const { return _entities.count(); }
    bool HasEntity(const Entity& entity) const { return _entities.contains(entity); }
    // Destroyed entities that some owner still holds.
    int retainedEntitiesCount() const { return _retainedEntities; }
    int reusableEntitiesCount() const { return static_cast<int>(_reusableEntities.size()); }
    ComponentPool& GetComponentPool(int index) { return _componentPools[static_cast<std::size_t>(index)]; }

    // Destroys every entity; raises EcsError afterwards when an owner still holds one of them.
    void DestroyAllEntities();
    void ResetCreationIndex() { _creationIndex = _startCreationIndex; }
    // Destroys every entity and numbers new ones from the first creation index again. Groups,
    // indices and pools stay. The context is reset even when it then raises EcsError because an
    // owner still holds an entity.
    void Reset();

    // Raises EcsError when an index of that name is already registered.
    void AddEntityIndex(std::unique_ptr<IEntityIndex> index);
    // Raises EcsError when no index has that name.
    IEntityIndex& GetEntityIndex(std::string_view name) const;

    const std::string& ToString() const { return _contextInfo.name; }

protected:
    Entity& CreateEntityBase();
    GroupBase& GetGroupBase(const Matcher& matcher);
    std::span<Entity* const> members() const { return _entities.members(); }
    MembershipStamp membershipStamp() const { return _entities.stamp(); }
    std::shared_ptr<const std::vector<Entity*>> snapshot() { return _entitiesSnapshot.Get(_entities); }

    // A new entity object at `place`, the table's room for it.
    virtual Entity* MakeEntity(void* place) const = 0;
    virtual std::unique_ptr<GroupBase> MakeGroup(const Matcher& matcher) const = 0;

private:
    friend class Entity;

    void OnComponentAddedOrRemoved(Entity& entity, int index, IComponent* component);
    void OnComponentReplaced(Entity& entity, int index, IComponent* previous, IComponent* replacement);
    // Lets the groups' checking observers refuse a change before it is made.
    void CheckChange(Entity& entity, int index, IComponent* component, const ComponentMask& componentsAfter);
    void DestroyEntity(Entity& entity);
    void OnEntityReleased(Entity& entity);
    void ReserveSets();
    void OnObserversChanged(GroupBase& group) override;

    int _totalComponents;
    int _startCreationIndex;
    int _creationIndex;
    ContextInfo _contextInfo;
    std::vector<ComponentPool> _componentPools;
    ComponentTable _componentTable;

    int _storedEntities = 0;
    std::vector<std::vector<const void*>> _entityOwners;  // by storage slot, beyond those in the entity
    std::vector<int> _creationIndices;                    // by storage slot
    std::vector<Entity*> _reusableEntities;
    EntitySet _entities;
    SnapshotCache _entitiesSnapshot;
    std::vector<Entity*> _destroyBuffer;
    int _retainedEntities = 0;

    std::unordered_map<Matcher, std::unique_ptr<GroupBase>, MatcherHash> _groups;
    // The groups whose matcher mentions a slot, in the order they were made; and among them, in the
    // same order, those with observers (the only ones a replacement concerns, since it changes no
    // membership) and those with observers that check entries. The two lists have room for every
    // group of the slot, so keeping them allocates nothing.
    struct SlotGroups {
        std::vector<GroupBase*> all;
        std::vector<GroupBase*> observed;
        std::vector<GroupBase*> checking;
    };
    std::vector<SlotGroups> _groupsForIndex;
    std::vector<std::unique_ptr<IEntityIndex>> _entityIndices;
    std::size_t _setsReservedFor = 0;  // the storage the sets have room for
};

// Inline, since every replace runs them, mostly over empty lists; like OnComponentAddedOrRemoved
// they read the lists by position.
inline void ContextBase::OnComponentReplaced(Entity& entity, int index, IComponent* previous,
                                             IComponent* replacement) {
    const auto& groups = _groupsForIndex[static_cast<std::size_t>(index)].observed;
    for (std::size_t i = 0; i < groups.size(); ++i)
        groups[i]->UpdateEntity(entity, index, previous, replacement);
}

inline void ContextBase::CheckChange(Entity& entity, int index, IComponent* component,
                                     const ComponentMask& componentsAfter) {
    const auto& groups = _groupsForIndex[static_cast<std::size_t>(index)].checking;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        GroupBase* group = groups[i];
        // A member is asked only when its slot is replaced; an outsider only when it would enter.
        const bool member = group->ContainsEntity(entity);
        const bool replacing = component != nullptr && entity.HasComponent(index);
        if (member == replacing)
            group->CheckEntry(entity, index, component, componentsAfter);
    }
}

// A context whose entities are of type TEntity.
template <class TEntity>
class Context : public ContextBase {
public:
    using ContextBase::ContextBase;

    // A new, enabled entity without components.
    TEntity* CreateEntity() { return static_cast<TEntity*>(&CreateEntityBase()); }

    // The group for `matcher`, filled on the first request; the same matcher gives the same group.
    Group<TEntity>& GetGroup(const Matcher& matcher) {
        return static_cast<Group<TEntity>&>(GetGroupBase(matcher));
    }

    // A copy of the live entities that stays valid while the caller changes or destroys entities.
    EntitySnapshot<TEntity> GetEntities() { return EntitySnapshot<TEntity>(snapshot()); }
    EntityRange<TEntity> entities() const { return EntityRange<TEntity>(members(), membershipStamp()); }

protected:
    Entity* MakeEntity(void* place) const override {
        static_assert(
            sizeof(TEntity) == ComponentTable::kEntityBytes && std::is_trivially_destructible_v<TEntity>,
            "an entity type fits the table's room for an entity and needs no destructor");
        return new (place) TEntity(TablePlace{});
    }
    std::unique_ptr<GroupBase> MakeGroup(const Matcher& matcher) const override {
        return std::make_unique<Group<TEntity>>(matcher);
    }
};

}  // namespace ecs
