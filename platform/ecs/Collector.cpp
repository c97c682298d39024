#include "platform/ecs/Collector.h"

#include "platform/ecs/Entity.h"

namespace ecs {

CollectorBase::CollectorBase(std::vector<std::pair<GroupBase*, GroupEvent>> triggers)
    : _triggers(std::move(triggers)) {
    Activate();
}

CollectorBase::~CollectorBase() {
    Deactivate();
}

void CollectorBase::Activate() {
    if (_active)
        return;
    _active = true;
    for (auto& [group, event] : _triggers)
        group->AddObserver(*this);
}

void CollectorBase::Deactivate() {
    if (!_active)
        return;
    _active = false;
    for (auto& [group, event] : _triggers)
        group->RemoveObserver(*this);
    ClearCollectedEntities();
}

void CollectorBase::ClearCollectedEntities() {
    for (Entity* entity : _collected.members())
        entity->Release(this);
    _collected.clear();
}

void CollectorBase::OnEntityAdded(GroupBase& group, Entity& entity, int, IComponent*) {
    Collect(group, entity, true);
}

void CollectorBase::OnEntityRemoved(GroupBase& group, Entity& entity, int, IComponent*) {
    Collect(group, entity, false);
}

void CollectorBase::Collect(GroupBase& group, Entity& entity, bool added) {
    for (auto& [triggerGroup, event] : _triggers) {
        if (triggerGroup != &group)
            continue;
        const bool wanted = event == GroupEvent::AddedOrRemoved || (event == GroupEvent::Added) == added;
        if (wanted && _collected.insert(entity)) {
            entity.Retain(this);
            return;
        }
    }
}

}  // namespace ecs
