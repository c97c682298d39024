#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Hands a walker's new `WalkTarget` to its agent, which finds a route and walks it at its own speed.
class StartWalkSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit StartWalkSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
