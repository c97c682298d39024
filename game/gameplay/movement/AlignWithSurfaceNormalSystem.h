#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Turns a surface normal (`SurfaceNormal`) into the rotation that stands the entity's up axis on
// it (`TargetRotation`), keeping its heading as far as it can, and consumes the normal.
class AlignWithSurfaceNormalSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit AlignWithSurfaceNormalSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
