#pragma once

#include <cstddef>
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
    explicit CollectorBase(const std::vector<std::pair<GroupBase*, GroupEvent>>& triggers);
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
    // Empties the collection without letting go of its entities: their holds were passed on.
    void ForgetCollected() { _collected.clear(); }
    // The storage slots the groups have made room for: no collection holds more entities.
    std::size_t room() const { return _room; }

private:
    void OnEntityAdded(GroupBase& group, Entity& entity, int index, IComponent* component) override;
    void OnEntityRemoved(GroupBase& group, Entity& entity, int index, IComponent* component) override;
    void Reserve(std::size_t storageSlots) override {
        _collected.Reserve(storageSlots);
        _room = storageSlots;
    }
    void Collect(Entity& entity);

    // One entry per group, with every event the triggers want of it: the group tells only those.
    std::vector<std::pair<GroupBase*, GroupEvent>> _triggers;
    EntitySet _collected;
    std::size_t _room = 0;
    bool _active = false;
};

template <class TEntity>
class Collector final : public CollectorBase {
public:
    using CollectorBase::CollectorBase;

    EntityRange<TEntity> collectedEntities() const { return EntityRange<TEntity>(collected()); }

    // Empties the collection into `batch` (emptied first): the entities that `keep` accepts join it
    // in collection order and are then held by `owner` instead of the collector; the others are let
    // go. When `keep` throws, the batch is empty and the collection stays as it was.
    template <class Keep>
    void HandOverTo(const void* owner, std::vector<TEntity*>& batch, const Keep& keep) {
        batch.clear();
        batch.reserve(room());  // a batch as large as any collection allocates nothing in play
        try {
            for (TEntity* entity : collectedEntities()) {
                if (keep(*entity))
                    batch.push_back(entity);
            }
        } catch (...) {
            batch.clear();
            throw;
        }
        const void* self = static_cast<const CollectorBase*>(this);
        std::size_t next = 0;  // the batch follows the collection's order
        for (TEntity* entity : collectedEntities()) {
            if (next < batch.size() && batch[next] == entity) {
                entity->PassHold(self, owner);
                ++next;
            } else {
                entity->Release(self);
            }
        }
        ForgetCollected();
    }
};

// A collector over the context's groups for the given triggers.
template <class TEntity>
std::unique_ptr<Collector<TEntity>> CreateCollector(Context<TEntity>& context,
                                                    std::initializer_list<TriggerOnEvent> triggers) {
    std::vector<std::pair<GroupBase*, GroupEvent>> groups;
    for (const TriggerOnEvent& trigger : triggers)
        groups.emplace_back(&context.GetGroup(trigger.matcher), trigger.groupEvent);
    return std::make_unique<Collector<TEntity>>(groups);
}

}  // namespace ecs
