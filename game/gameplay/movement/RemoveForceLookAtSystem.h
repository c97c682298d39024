#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Clears `ForceLookAt` once the entity's look-at turn is over (its `LookAt` went or was replaced).
class RemoveForceLookAtSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit RemoveForceLookAtSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
