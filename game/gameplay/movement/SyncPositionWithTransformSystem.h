#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

// Copies the scene object's position into `Position` of every character in every pass, in place:
// no component is replaced, so no group, reactive system or change event hears of it.
class SyncPositionWithTransformSystem final : public ecs::IExecuteSystem {
public:
    explicit SyncPositionWithTransformSystem(Contexts& contexts);

    void Execute() override;

private:
    ecs::Group<GameEntity>& _group;
};

}  // namespace crowd
