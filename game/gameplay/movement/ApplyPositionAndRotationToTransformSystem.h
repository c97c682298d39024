#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Places the scene object of an entity that the simulation positions itself (no `NotPositionable`):
// when the entity enters that group, or its `Position`, `Rotation` or `Transform` is replaced.
class ApplyPositionAndRotationToTransformSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit ApplyPositionAndRotationToTransformSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
