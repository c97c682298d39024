#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ecs/Collector.h"
#include "platform/ecs/Systems.h"

namespace ecs {

// A system that, on each run, takes what its collector gathered since the last run, keeps the
// entities that pass its filter at that moment and executes once with them as a batch. Changes made
// during the batch are collected for the next run. The batch entities are held while it runs and let
// go afterwards, also when the batch throws.
//
// The trigger and the filter are given when the system is made, so a derived system is its
// constructor and its batch step `Execute(entities)`.
template <class TEntity>
class ReactiveSystem : public IReactiveSystem {
public:
    // Whether a collected entity joins the batch; asked when the system runs, since the entity may
    // have changed again after it was collected.
    using Filter = std::function<bool(const TEntity& entity)>;

    void Activate() override { _collector->Activate(); }
    void Deactivate() override { _collector->Deactivate(); }
    void Clear() override { _collector->ClearCollectedEntities(); }

    void Execute() final {
        if (_collector->count() == 0)
            return;
        // The collector's holds of the batch pass to the system rather than being let go and taken again.
        _collector->HandOverTo(this, _buffer,
                               [this](const TEntity& entity) { return !_filter || _filter(entity); });
        BatchRelease releaseAfterwards{*this};
        if (!_buffer.empty())
            Execute(_buffer);
    }

protected:
    // Collects the entities that `trigger` reports in `context`; without a filter every collected
    // entity joins the batch.
    ReactiveSystem(Context<TEntity>& context, std::initializer_list<TriggerOnEvent> trigger,
                   Filter filter = {})
        : _collector(CreateCollector(context, trigger)), _filter(std::move(filter)) {}

    virtual void Execute(const std::vector<TEntity*>& entities) = 0;

private:
    struct BatchRelease {
        ReactiveSystem& system;
        ~BatchRelease() {
            for (TEntity* entity : system._buffer)
                entity->Release(&system);
            system._buffer.clear();
        }
    };

    std::unique_ptr<Collector<TEntity>> _collector;
    Filter _filter;
    std::vector<TEntity*> _buffer;
};

}  // namespace ecs
