/*
 * Gathers the entities its groups report and holds each until the collection is emptied. Activate
 * attaches the collector to the groups, their callbacks feed Collect, and Deactivate detaches it
 * and gives the holds back. Retain and Release both name this collector as the holder.
 */
#include "platform/ecs/Collector.h"

#include <algorithm>

#include "platform/ecs/Entity.h"

namespace ecs {
namespace {

// The triggers with one entry per group, wanting every event that any trigger of the group wants.
std::vector<std::pair<GroupBase*, GroupEvent>> ByGroup(
    const std::vector<std::pair<GroupBase*, GroupEvent>>& triggers) {
    std::vector<std::pair<GroupBase*, GroupEvent>> merged;
    for (const auto& trigger : triggers) {
        const auto same = std::find_if(merged.begin(), merged.end(), [&trigger](const auto& entry) {
            return entry.first == trigger.first;
        });
        // Differing events widen to both: Added then Removed gives AddedOrRemoved, and a further
        // Added leaves it so.
        if (same == merged.end())
            merged.push_back(trigger);
        else if (same->second != trigger.second)
            same->second = GroupEvent::AddedOrRemoved;
    }
    return merged;
}

}  // namespace

CollectorBase::CollectorBase(const std::vector<std::pair<GroupBase*, GroupEvent>>& triggers)
    : _triggers(ByGroup(triggers)) {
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
        group->AddObserver(*this, event);
}

void CollectorBase::Deactivate() {
    if (!_active)
        return;
    _active = false;
    // One removal per group is enough, since ByGroup left one entry for each.
    for (auto& [group, event] : _triggers)
        group->RemoveObserver(*this);
    ClearCollectedEntities();
}

void CollectorBase::ClearCollectedEntities() {
    for (Entity* entity : _collected.members())
        entity->Release(this);
    _collected.clear();
}

void CollectorBase::OnEntityAdded(GroupBase&, Entity& entity, int, IComponent*) {
    Collect(entity);
}

void CollectorBase::OnEntityRemoved(GroupBase&, Entity& entity, int, IComponent*) {
    Collect(entity);
}

// The groups tell the collector only of the events its triggers want.
void CollectorBase::Collect(Entity& entity) {
    // Retains only on first insertion, so an entity that enters and leaves repeatedly still needs
    // just one Release.
    if (_collected.insert(entity))
        entity.Retain(this);
}

}  // namespace ecs
