#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Turns a walker's `InitialDestination` into its first `WalkTarget` once it has an agent.
class SetInitialWalkTargetSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit SetInitialWalkTargetSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
