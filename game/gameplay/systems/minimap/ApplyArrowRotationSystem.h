#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

// Turns the minimap's arrow with the map's target: the Game context's `ArrowRotation` follows the
// target's `Rotation` in every pass. Several targets are logged as an error and then refused by
// the ECS framework (ecs::EcsError).
class ApplyArrowRotationSystem final : public ecs::IExecuteSystem {
public:
    explicit ApplyArrowRotationSystem(Contexts& contexts);

    void Execute() override;

private:
    GameContext& _gameContext;
    ecs::Group<GameEntity>& _targetGroup;
};

}  // namespace crowd
