#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

// Takes `Rotation` from the scene object of every `SyncRotationWithTransform` entity.
class SyncRotationWithTransformSystem final : public ecs::IExecuteSystem {
public:
    explicit SyncRotationWithTransformSystem(Contexts& contexts);

    void Execute() override;

private:
    ecs::Group<GameEntity>& _group;
};

}  // namespace crowd
