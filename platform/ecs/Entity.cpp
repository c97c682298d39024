#include "platform/ecs/Entity.h"

#include <algorithm>

#include "platform/ecs/Context.h"
#include "platform/ecs/EcsError.h"

namespace ecs {
namespace {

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
    records.pool(index).Push(removed);
}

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

void Entity::Destroy() {
    if (!_isEnabled) {
        throw EcsError("Cannot destroy " + ToString() + "!", "The entity has already been destroyed.");
    }
    context().DestroyEntity(*this);
}

std::vector<const void*>& Entity::owners() const {
    return context()._entityOwners[static_cast<std::size_t>(_storageSlot)];
}

int Entity::retainCount() const {
    return static_cast<int>(owners().size());
}

bool Entity::isRetainedBy(const void* owner) const {
    const auto& held = owners();
    return std::find(held.begin(), held.end(), owner) != held.end();
}

void Entity::Retain(const void* owner) {
    auto& held = owners();
    if (std::find(held.begin(), held.end(), owner) != held.end()) {
        throw EcsError("Cannot retain " + ToString() + "!", "The owner already holds this entity.");
    }
    held.push_back(owner);
}

void Entity::Release(const void* owner) {
    auto& held = owners();
    const auto found = std::find(held.begin(), held.end(), owner);
    if (found == held.end()) {
        throw EcsError("Cannot release " + ToString() + "!", "The owner does not hold this entity.");
    }
    held.erase(found);
    if (held.empty())
        context().OnEntityReleased(*this);
}

void Entity::PassHold(const void* from, const void* to) {
    auto& held = owners();
    auto passed = held.end();
    for (auto owner = held.begin(); owner != held.end(); ++owner) {
        if (*owner == to) {
            throw EcsError("Cannot pass on the hold of " + ToString() + "!",
                           "The new owner already holds this entity.");
        }
        if (*owner == from)
            passed = owner;
    }
    if (passed == held.end()) {
        throw EcsError("Cannot pass on the hold of " + ToString() + "!",
                       "The owner does not hold this entity.");
    }
    *passed = to;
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
