#pragma once

#include <memory>
#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Hands a walker's new `WalkTarget` to its agent, which finds a route and walks it at its own speed.
class StartWalkSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit StartWalkSystem(Contexts& contexts);

    static std::unique_ptr<ecs::Collector<GameEntity>> GetTrigger(GameContext& context);

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
