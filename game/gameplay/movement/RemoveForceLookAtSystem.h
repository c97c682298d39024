#pragma once

#include <memory>
#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Clears `ForceLookAt` once the entity's look-at turn is over (its `LookAt` went or was replaced).
// No list of the game runs it.
class RemoveForceLookAtSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit RemoveForceLookAtSystem(Contexts& contexts);

    static std::unique_ptr<ecs::Collector<GameEntity>> GetTrigger(GameContext& context);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
