#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Plays an entity's animations at its speed multiplier.
class AnimSpeedMultiplierSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit AnimSpeedMultiplierSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
