#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

class ITimeService;

// Spins every `RotateWithSpeed` entity steadily about its own axes, over the plain frame time.
class RotateWithSpeedSystem final : public ecs::IExecuteSystem {
public:
    RotateWithSpeedSystem(Contexts& contexts, const ITimeService& timeService);

    void Execute() override;

private:
    ecs::Group<GameEntity>& _group;
    const ITimeService& _timeService;
};

}  // namespace crowd
