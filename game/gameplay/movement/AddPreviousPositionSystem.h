#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Starts the record of an entity's previous position when it is flagged `PreviousPositionable`.
// Nothing in the game sets that flag: steering makes `PreviousPosition` on its own first step.
class AddPreviousPositionSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit AddPreviousPositionSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
