#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// While a match runs, a new collider switches every character collider on.
class EnableTriggersOnStartSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit EnableTriggersOnStartSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    ecs::Group<GameEntity>& _colliders;
};

}  // namespace crowd
