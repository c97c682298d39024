#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Hands an entity flagged `InitPosition` over to the engine by making it `NotPositionable`, after
// its transform was placed once. Nothing in the game sets `InitPosition`.
class InitPositionSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit InitPositionSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
