#pragma once

#include <utility>
#include <vector>

#include "platform/ecs/EntitySet.h"
#include "platform/ecs/Group.h"

namespace ecs {

template <class TEntity>
class Context;

// Collects the entities that enter (added) or leave (removed) its groups, each entity once and in
// the order of collection, and holds them until the collection is emptied. A collector starts
// active; it must not outlive the context of its groups.
class CollectorBase : private IGroupObserver {
public:
    explicit CollectorBase(std::vector<std::pair<GroupBase*, GroupEvent>> triggers);
    CollectorBase(const CollectorBase&) = delete;
    CollectorBase& operator=(const CollectorBase&) = delete;
    ~CollectorBase() override;

    void Activate();
    // Stops collecting and lets go of what was collected.
    void Deactivate();
    void ClearCollectedEntities();
    int count() const { return _collected.count(); }

protected:
    std::span<Entity* const> collected() const { return _collected.members(); }

private:
    void OnEntityAdded(GroupBase& group, Entity& entity, int index, IComponent* component) override;
    void OnEntityRemoved(GroupBase& group, Entity& entity, int index, IComponent* component) override;
    void Collect(GroupBase& group, Entity& entity, bool added);

    std::vector<std::pair<GroupBase*, GroupEvent>> _triggers;
    EntitySet _collected;
    bool _active = false;
};

template <class TEntity>
class Collector final : public CollectorBase {
public:
    using CollectorBase::CollectorBase;

    EntityRange<TEntity> collectedEntities() const { return EntityRange<TEntity>(collected()); }
};

// A collector over the context's groups for the given triggers.
template <class TEntity>
std::unique_ptr<Collector<TEntity>> CreateCollector(Context<TEntity>& context,
                                                    std::initializer_list<TriggerOnEvent> triggers) {
    std::vector<std::pair<GroupBase*, GroupEvent>> groups;
    for (const TriggerOnEvent& trigger : triggers)
        groups.emplace_back(&context.GetGroup(trigger.matcher), trigger.groupEvent);
    return std::make_unique<Collector<TEntity>>(std::move(groups));
}

}  // namespace ecs
