#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

// Presses the `Rotation` of every `ForceLookAt` entity onto its scene object in every pass.
class ForceLookAtSystem final : public ecs::IExecuteSystem {
public:
    explicit ForceLookAtSystem(Contexts& contexts);

    void Execute() override;

private:
    ecs::Group<GameEntity>& _group;
};

}  // namespace crowd
