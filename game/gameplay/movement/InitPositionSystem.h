#pragma once

#include <memory>
#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Hands an entity flagged `InitPosition` over to the engine by making it `NotPositionable`, after
// its transform was placed once. Nothing in the game sets `InitPosition`.
class InitPositionSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit InitPositionSystem(Contexts& contexts);

    static std::unique_ptr<ecs::Collector<GameEntity>> GetTrigger(GameContext& context);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
