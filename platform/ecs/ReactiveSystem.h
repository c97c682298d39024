#pragma once

#include <memory>
#include <vector>

#include "platform/ecs/Collector.h"
#include "platform/ecs/Systems.h"

namespace ecs {

// A system that, on each run, takes what its collector gathered since the last run, keeps the
// entities that pass its filter at that moment and executes once with them as a batch. Changes made
// during the batch are collected for the next run. The batch entities are held while it runs and let
// go afterwards, also when the batch throws.
template <class TEntity>
class ReactiveSystem : public IReactiveSystem {
public:
    void Activate() override { _collector->Activate(); }
    void Deactivate() override { _collector->Deactivate(); }
    void Clear() override { _collector->ClearCollectedEntities(); }

    void Execute() final {
        if (_collector->count() == 0) return;
        BatchRelease releaseAfterwards{*this};
        for (TEntity* entity : _collector->collectedEntities()) {
            if (!Filter(entity)) continue;
            entity->Retain(this);
            _buffer.push_back(entity);
        }
        _collector->ClearCollectedEntities();
        if (!_buffer.empty()) Execute(_buffer);
    }

protected:
    // The collector is usually made by the derived system's static GetTrigger(context).
    explicit ReactiveSystem(std::unique_ptr<Collector<TEntity>> collector) : _collector(std::move(collector)) {}

    virtual bool Filter(TEntity* entity) = 0;
    virtual void Execute(const std::vector<TEntity*>& entities) = 0;

private:
    struct BatchRelease {
        ReactiveSystem& system;
        ~BatchRelease() {
            for (TEntity* entity : system._buffer) entity->Release(&system);
            system._buffer.clear();
        }
    };

    std::unique_ptr<Collector<TEntity>> _collector;
    std::vector<TEntity*> _buffer;
};

}  // namespace ecs
