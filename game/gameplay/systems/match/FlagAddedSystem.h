#pragma once

#include <memory>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// A reaction to a match mark (`StartGame`, `GameOver`): one batch in every pass in which some entity
// got the flag, whatever the number of such entities; every collected entity passes.
class FlagAddedSystem : public ecs::ReactiveSystem<GameEntity> {
public:
    static std::unique_ptr<ecs::Collector<GameEntity>> GetTrigger(GameContext& context,
                                                                  const ecs::Matcher& flag);

protected:
    FlagAddedSystem(GameContext& context, const ecs::Matcher& flag)
        : ReactiveSystem(GetTrigger(context, flag)) {}

    bool Filter(GameEntity*) override { return true; }
};

}  // namespace crowd
