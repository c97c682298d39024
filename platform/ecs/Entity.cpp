/*
 * Changes an entity's component slots and tracks who holds it. Adding, replacing or removing one
 * component first lets the context's checking groups refuse, then writes the cell, then tells the
 * groups, and only at the end gives a displaced record back to its pool. Holds sit in three
 * places: a flag for the context, a field for one other owner, and a list in the context for the
 * rest. When the last hold goes, the context takes the entity back for reuse.
 */
#include "platform/ecs/Entity.h"

#include <algorithm>

#include "platform/ecs/Context.h"
#include "platform/ecs/EcsError.h"

namespace ecs {
namespace {

// A slot beyond the listed names is shown by its number: with 5 names, slot 7 reads "7".
std::string componentName(const ContextInfo& info, int index) {
    const auto slot = static_cast<std::size_t>(index);
    return slot < info.componentNames.size() ? std::string(info.componentNames[slot]) : std::to_string(index);
}

}  // namespace

const ContextInfo& Entity::contextInfo() const {
    return context().contextInfo();
}

int Entity::creationIndex() const {
    return context()._creationIndices[static_cast<std::size_t>(_storageSlot)];
}

void Entity::throwDisabled(const char* action, int index) const {
    throw EcsError(std::string("Cannot ") + action + " component '" + componentName(contextInfo(), index) +
                       "' of " + ToString() + "!",
                   "The entity has been destroyed; destroyed entities cannot be changed.");
}

void Entity::AddComponent(int index, IComponent* component) {
    assertSlot(index);
    requireEnabled("add", index);
    if (HasComponent(index)) {
        throw EcsError(
            "Cannot add component '" + componentName(contextInfo(), index) + "' to " + ToString() + "!",
            "You should check if an entity already has the component before adding it or use "
            "entity.ReplaceComponent().");
    }
    // The new mask is built on a copy, so an error raised by CheckChange leaves both cell and mask
    // untouched.
    ComponentMask after = _mask;
    after.set(index);
    ContextBase& owner = context();
    owner.CheckChange(*this, index, component, after);
    cell(index) = component;
    _mask = after;
    owner.OnComponentAddedOrRemoved(*this, index, component);
}

void Entity::ReplaceComponent(int index, IComponent* component) {
    assertSlot(index);
    requireEnabled("replace", index);
    IComponent* previous = cell(index);
    if (previous == nullptr) {
        AddComponent(index, component);
        return;
    }
    ComponentTable& records = table();
    ContextBase& owner = records.context();
    owner.CheckChange(*this, index, component, _mask);
    cell(index) = component;
    owner.OnComponentReplaced(*this, index, previous, component);
    // The old record is pushed only after the groups were given it. A record replaced by itself is
    // still reported but must not be pushed, or the pool could hand it out while the cell uses it.
    if (previous != component)
        records.pool(index).Push(previous);
}

void Entity::RemoveComponent(int index) {
    assertSlot(index);
    requireEnabled("remove", index);
    if (!HasComponent(index)) {
        throw EcsError(
            "Cannot remove component '" + componentName(contextInfo(), index) + "' from " + ToString() + "!",
            "You should check if an entity has the component before removing it.");
    }
    ComponentMask after = _mask;
    after.reset(index);
    ComponentTable& records = table();
    ContextBase& owner = records.context();
    owner.CheckChange(*this, index, nullptr, after);
    IComponent* removed = cell(index);
    cell(index) = nullptr;
    _mask = after;
    owner.OnComponentAddedOrRemoved(*this, index, removed);
    // Pushed last, because until the groups have run, a CreateComponent call in a handler could
    // take this record and overwrite it.
    records.pool(index).Push(removed);
}

// Runs for an entity that DestroyEntity has already disabled, so RemoveComponent would raise here;
// CheckChange is not asked either. Slots empty one at a time in index order: with slots 1 and 4
// filled, slot 4 is still there while the groups hear about slot 1.
void Entity::RemoveAllComponents() {
    ComponentTable& records = table();
    TableCell* own = cells();
    for (int index = 0; index < records.totalComponents(); ++index) {
        IComponent*& held = own[CellOffset(index)].component;
        IComponent* removed = held;
        if (removed == nullptr)
            continue;
        held = nullptr;
        _mask.reset(index);
        records.context().OnComponentAddedOrRemoved(*this, index, removed);
        records.pool(index).Push(removed);
    }
}

// The enabled flag drops before the components go, so a second call from a group's handler during
// the removal raises too.
void Entity::Destroy() {
    if (!_isEnabled) {
        throw EcsError("Cannot destroy " + ToString() + "!", "The entity has already been destroyed.");
    }
    context().DestroyEntity(*this);
}

std::vector<const void*>& Entity::moreOwners() const {
    return context()._entityOwners[static_cast<std::size_t>(_storageSlot)];
}

bool Entity::isHeldBy(const void* owner, const ContextBase& context) const {
    if (owner == &context)
        return _heldByContext;
    // A free first-owner field is null as well, so without the null test a null owner would pass
    // for a holder.
    if (owner == _firstOwner && owner != nullptr)
        return true;
    if (!_hasMoreOwners)
        return false;
    const auto& more = moreOwners();
    return std::find(more.begin(), more.end(), owner) != more.end();
}

bool Entity::dropHold(const void* owner, const ContextBase& context) {
    if (owner == &context) {
        const bool held = _heldByContext;
        _heldByContext = false;
        return held;
    }
    // Listed owners don't move up into the freed field; the next addHold fills it.
    if (owner == _firstOwner && owner != nullptr) {
        _firstOwner = nullptr;
        return true;
    }
    if (!_hasMoreOwners)
        return false;
    auto& more = moreOwners();
    const auto found = std::find(more.begin(), more.end(), owner);
    if (found == more.end())
        return false;
    more.erase(found);
    // The flag mirrors whether the list has entries, which lets isHeld answer without reading the
    // context.
    _hasMoreOwners = !more.empty();
    return true;
}

void Entity::addHold(const void* owner, const ContextBase& context) {
    if (owner == &context) {
        _heldByContext = true;
    } else if (_firstOwner == nullptr) {
        _firstOwner = owner;
    } else {
        moreOwners().push_back(owner);
        _hasMoreOwners = true;
    }
}

// With the context, A, B and C holding, the count is 1 + 1 + 2 = 4; once A lets go it is 1 + 0 + 2
// = 3.
int Entity::retainCount() const {
    const int more = _hasMoreOwners ? static_cast<int>(moreOwners().size()) : 0;
    return int{_heldByContext} + int{_firstOwner != nullptr} + more;
}

bool Entity::isRetainedBy(const void* owner) const {
    return isHeldBy(owner, context());
}

void Entity::RetainInGeneral(const void* owner) {
    const ContextBase& holder = context();
    if (isHeldBy(owner, holder)) {
        throw EcsError("Cannot retain " + ToString() + "!", "The owner already holds this entity.");
    }
    addHold(owner, holder);
}

void Entity::ReleaseInGeneral(const void* owner) {
    ContextBase& holder = context();
    if (!dropHold(owner, holder)) {
        throw EcsError("Cannot release " + ToString() + "!", "The owner does not hold this entity.");
    }
    if (!isHeld())
        holder.OnEntityReleased(*this);
}

// Both errors are raised before any hold changes. OnEntityReleased isn't called between drop and
// add, so even a sole hold passes on without the entity being recycled. Passing a hold to its
// present owner raises the first error.
void Entity::PassHoldInGeneral(const void* from, const void* to) {
    const ContextBase& holder = context();
    if (isHeldBy(to, holder)) {
        throw EcsError("Cannot pass on the hold of " + ToString() + "!",
                       "The new owner already holds this entity.");
    }
    if (!dropHold(from, holder)) {
        throw EcsError("Cannot pass on the hold of " + ToString() + "!",
                       "The owner does not hold this entity.");
    }
    addHold(to, holder);
}

std::string Entity::ToString() const {
    std::string text = "Entity_" + std::to_string(creationIndex()) + "(";
    bool first = true;
    for (int index = 0; index < totalComponents(); ++index) {
        if (!HasComponent(index))
            continue;
        if (!first)
            text += ", ";
        text += componentName(contextInfo(), index);
        first = false;
    }
    return text + ")";
}

}  // namespace ecs
