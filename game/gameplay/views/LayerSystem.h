#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Puts an entity's layer on its scene object alone; the object's children keep theirs.
class LayerSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit LayerSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
