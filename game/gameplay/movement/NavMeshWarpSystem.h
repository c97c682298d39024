#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Puts a newly bound agent of a `NavMeshWarp` entity where the entity is, so that an agent taken
// over from a pooled or skin object starts at the entity's `Position`.
class NavMeshWarpSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit NavMeshWarpSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
