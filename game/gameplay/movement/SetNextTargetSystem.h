#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

class IRandomService;
class RoadPoints;

// Sends an arrived walker on to a road point drawn at random. The filter does not ask for
// `TargetReached`: the flag is gone by the time this system runs, at the start of the next pass.
class SetNextTargetSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    SetNextTargetSystem(Contexts& contexts, const RoadPoints& roadPoints, IRandomService& randomService);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    const RoadPoints& _roadPoints;
    IRandomService& _randomService;
};

}  // namespace crowd
