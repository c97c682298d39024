#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

// Records every entity's `Position` as its `PreviousPosition`.
class SetPreviousPositionSystem final : public ecs::IExecuteSystem {
public:
    explicit SetPreviousPositionSystem(Contexts& contexts);

    void Execute() override;

private:
    ecs::Group<GameEntity>& _group;
};

}  // namespace crowd
