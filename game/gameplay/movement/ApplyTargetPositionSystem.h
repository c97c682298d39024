#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

// Moves every entity with a `TargetPosition` straight there.
class ApplyTargetPositionSystem final : public ecs::IExecuteSystem {
public:
    explicit ApplyTargetPositionSystem(Contexts& contexts);

    void Execute() override;

private:
    ecs::Group<GameEntity>& _group;
};

}  // namespace crowd
