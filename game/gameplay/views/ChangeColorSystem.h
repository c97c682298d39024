#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Colours an entity's material with the entity's colour.
class ChangeColorSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit ChangeColorSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
