#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Outside a match, a new collider is switched off.
class DisableColliderSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit DisableColliderSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;
};

}  // namespace crowd
