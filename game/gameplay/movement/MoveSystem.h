#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

class ITimeService;

// Steers every entity flagged `Move` by a relative move of its agent along `Direction` at `Speed`,
// and keeps the window of its last steps in `LastDeltaMove`. `Position` is left alone: the agent
// moves the scene object, and the position is read back from it later in the pass.
class MoveSystem final : public ecs::IExecuteSystem {
public:
    MoveSystem(Contexts& contexts, const ITimeService& timeService);

    void Execute() override;

private:
    static void RecordStep(GameEntity& entity);

    ecs::Group<GameEntity>& _group;
    const ITimeService& _timeService;
};

}  // namespace crowd
