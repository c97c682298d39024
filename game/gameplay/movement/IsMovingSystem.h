#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

// Flags `Moving` an entity that is more than a small step away from its previous position.
class IsMovingSystem final : public ecs::IExecuteSystem {
public:
    explicit IsMovingSystem(Contexts& contexts);

    void Execute() override;

private:
    ecs::Group<GameEntity>& _group;
};

}  // namespace crowd
