#pragma once

#include <initializer_list>
#include <memory>

#include "game/ecs/Contexts.h"
#include "platform/ecs/Collector.h"
#include "platform/ecs/Systems.h"

namespace crowd::test_support {

// Runs the systems' per-frame step once each, in the order given, as a pass of the runner's list
// does.
inline void RunPass(std::initializer_list<ecs::IExecuteSystem*> systems) {
    for (ecs::IExecuteSystem* system : systems)
        system->Execute();
}

// What the groups of one matcher report between two reads: the entities that entered (added or
// replaced) and those that left (removed or replaced).
class Reports {
public:
    Reports(GameContext& game, const ecs::Matcher& matcher)
        : _added(ecs::CreateCollector(game, {matcher.Added()})),
          _removed(ecs::CreateCollector(game, {matcher.Removed()})) {}

    int added() const { return _added->count(); }
    int removed() const { return _removed->count(); }
    void Clear() {
        _added->ClearCollectedEntities();
        _removed->ClearCollectedEntities();
    }

private:
    std::unique_ptr<ecs::Collector<GameEntity>> _added;
    std::unique_ptr<ecs::Collector<GameEntity>> _removed;
};

}  // namespace crowd::test_support
