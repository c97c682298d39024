#pragma once

#include <memory>
#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Puts a newly bound agent of a `NavMeshWarp` entity where the entity is, so that an agent taken
// over from a pooled or skin object starts at the entity's `Position`.
class NavMeshWarpSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit NavMeshWarpSystem(Contexts& contexts);

    static std::unique_ptr<ecs::Collector<GameEntity>> GetTrigger(GameContext& context);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
