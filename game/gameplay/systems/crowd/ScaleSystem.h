#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Gives an entity's scene object the uniform scale of its Scale.
class ScaleSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit ScaleSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
