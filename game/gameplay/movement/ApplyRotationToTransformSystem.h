#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

// Writes `Rotation` into the scene object of every `ApplyRotation` entity in every pass.
class ApplyRotationToTransformSystem final : public ecs::IExecuteSystem {
public:
    explicit ApplyRotationToTransformSystem(Contexts& contexts);

    void Execute() override;

private:
    ecs::Group<GameEntity>& _group;
};

}  // namespace crowd
