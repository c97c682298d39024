#include "platform/ecs/Context.h"

#include <algorithm>

#include "platform/contracts/Contract.h"
#include "platform/ecs/EcsError.h"

namespace ecs {

namespace {

// Owners of one entity beyond its context and its first other owner that its list has room for
// from the start: in play a character is held by its scene object's link and by a collector or two.
constexpr std::size_t kListedOwnersRoom = 2;

// Checked before anything is sized by it, so that a bad count is the framework's error.
int CheckedSlotCount(int totalComponents, const ContextInfo& contextInfo) {
    if (totalComponents < 0 || totalComponents > ComponentMask::kCapacity) {
        throw EcsError("Context " + contextInfo.name + " cannot have " + std::to_string(totalComponents) +
                           " component slots!",
                       "A context has from 0 to " + std::to_string(ComponentMask::kCapacity) + " slots.");
    }
    return totalComponents;
}

}  // namespace

ContextBase::ContextBase(int totalComponents, int startCreationIndex, ContextInfo contextInfo)
    : _totalComponents(CheckedSlotCount(totalComponents, contextInfo)),
      _startCreationIndex(startCreationIndex),
      _creationIndex(startCreationIndex),
      _contextInfo(std::move(contextInfo)),
      _componentPools(static_cast<std::size_t>(totalComponents)),
      _componentTable(totalComponents, _componentPools.data(), *this),
      _groupsForIndex(static_cast<std::size_t>(totalComponents)) {}

// Indices and groups observe each other's entities; they go before the entities they refer to.
ContextBase::~ContextBase() {
    _entityIndices.clear();
    _groups.clear();
}

Entity& ContextBase::CreateEntityBase() {
    Entity* entity;
    if (!_reusableEntities.empty()) {
        entity = _reusableEntities.back();
        _reusableEntities.pop_back();
    } else {
        const auto slot = static_cast<std::size_t>(_storedEntities);
        _componentTable.Reserve(slot + 1);
        entity = MakeEntity(_componentTable.place(slot));
        entity->_storageSlot = _storedEntities++;
        ReserveSets();
        // Room for the owners beyond the two the entity keeps, as a new slot allocates anyway.
        _entityOwners.emplace_back().reserve(kListedOwnersRoom);
        _creationIndices.push_back(0);
    }
    _creationIndices[static_cast<std::size_t>(entity->_storageSlot)] = _creationIndex++;
    entity->_isEnabled = true;
    entity->Retain(this);
    _entities.insert(*entity);
    _entitiesSnapshot.Invalidate();
    return *entity;
}

void ContextBase::DestroyEntity(Entity& entity) {
    _entities.erase(entity);
    _entitiesSnapshot.Invalidate();
    entity._isEnabled = false;
    entity.RemoveAllComponents();
    ++_retainedEntities;  // until the context's own hold below is the last one to go
    entity.Release(this);
}

// The context holds every live entity, so the last owner lets go only after the entity was destroyed.
void ContextBase::OnEntityReleased(Entity& entity) {
    --_retainedEntities;
    CROWD_ASSERT(_retainedEntities >= 0 && !entity.isEnabled(),
                 "only a destroyed entity is let go by its last owner");
    _reusableEntities.push_back(&entity);
}

void ContextBase::DestroyAllEntities() {
    const auto live = _entities.members();
    _destroyBuffer.assign(live.begin(), live.end());
    for (Entity* entity : _destroyBuffer)
        entity->Destroy();
    _destroyBuffer.clear();
    if (_retainedEntities != 0) {
        throw EcsError("Context " + _contextInfo.name + " still has " + std::to_string(_retainedEntities) +
                           " retained entities!",
                       "Every owner (collector, reactive system, index, scene-object link) must release its "
                       "entities before the context is reset.");
    }
}

void ContextBase::Reset() {
    struct CreationIndexReset {
        ContextBase& context;
        ~CreationIndexReset() { context.ResetCreationIndex(); }
    } resetIndexEvenOnError{*this};
    DestroyAllEntities();
}

void ContextBase::ReserveSets() {
    // Only when the storage has grown: the sets (and the pools of slots that many entities carry)
    // then have room for every entity it can hold, so that no change of membership in play
    // allocates.
    const std::size_t storage = _componentTable.capacity();
    if (storage == _setsReservedFor)
        return;
    _setsReservedFor = storage;
    _entities.Reserve(storage);
    for (auto& [matcher, group] : _groups)
        group->Reserve(storage);
    for (ComponentPool& pool : _componentPools)
        pool.Reserve(storage);
}

GroupBase& ContextBase::GetGroupBase(const Matcher& matcher) {
    if (const auto found = _groups.find(matcher); found != _groups.end())
        return *found->second;
    for (int index : matcher.indices()) {
        if (index >= _totalComponents) {
            throw EcsError("Cannot make a group of " + _contextInfo.name + " for " + matcher.ToString() + "!",
                           "The matcher names slot " + std::to_string(index) + ", but the context has " +
                               std::to_string(_totalComponents) + " slots.");
        }
    }
    auto group = MakeGroup(matcher);
    group->Reserve(_componentTable.capacity());
    for (Entity* entity : _entities.members())
        group->HandleEntitySilently(*entity);
    for (int index : matcher.indices()) {
        SlotGroups& groups = _groupsForIndex[static_cast<std::size_t>(index)];
        groups.all.push_back(group.get());
        groups.observed.reserve(groups.all.size());
        groups.checking.reserve(groups.all.size());
    }
    group->ReportObserversTo(*this);
    return *_groups.emplace(matcher, std::move(group)).first->second;
}

void ContextBase::AddEntityIndex(std::unique_ptr<IEntityIndex> index) {
    const bool taken = std::any_of(_entityIndices.begin(), _entityIndices.end(),
                                   [&](const auto& existing) { return existing->name() == index->name(); });
    if (taken) {
        throw EcsError(
            "Cannot add the entity index '" + index->name() + "' to context " + _contextInfo.name + "!",
            "An index with this name has already been added.");
    }
    _entityIndices.push_back(std::move(index));
}

IEntityIndex& ContextBase::GetEntityIndex(std::string_view name) const {
    for (const auto& index : _entityIndices) {
        if (index->name() == name)
            return *index;
    }
    throw EcsError(
        "Cannot find the entity index '" + std::string(name) + "' in context " + _contextInfo.name + "!",
        "Only indices that were added to the context can be read.");
}

void ContextBase::OnObserversChanged(GroupBase& group) {
    for (int index : group.matcher().indices()) {
        SlotGroups& groups = _groupsForIndex[static_cast<std::size_t>(index)];
        groups.observed.clear();
        groups.checking.clear();
        for (GroupBase* candidate : groups.all) {
            if (candidate->hasObservers())
                groups.observed.push_back(candidate);
            if (candidate->checksEntries())
                groups.checking.push_back(candidate);
        }
    }
}

// The lists are read by position, so an observer that joins or leaves a group during a dispatch
// leaves them valid.
void ContextBase::OnComponentAddedOrRemoved(Entity& entity, int index, IComponent* component) {
    const auto& groups = _groupsForIndex[static_cast<std::size_t>(index)].all;
    for (std::size_t i = 0; i < groups.size(); ++i)
        groups[i]->HandleEntity(entity, index, component);
}

}  // namespace ecs
