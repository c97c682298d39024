#pragma once

#include <memory>
#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Plays an entity's animations at its speed multiplier.
class AnimSpeedMultiplierSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit AnimSpeedMultiplierSystem(Contexts& contexts);

    static std::unique_ptr<ecs::Collector<GameEntity>> GetTrigger(GameContext& context);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
