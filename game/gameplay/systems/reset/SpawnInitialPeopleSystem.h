#pragma once

#include <vector>

#include "game/gameplay/systems/reset/ResetStepSystem.h"
#include "game/shell/settings/Settings.h"

namespace crowd {

class EntityConfigService;
class RoadPoints;

// Step 7 of the reset: the match's first pedestrians, numbered 0 to InitialCount - 1, so that
// pedestrian k starts at the road point after entry k of the shuffled order.
class SpawnInitialPeopleSystem final : public ResetStepSystem {
public:
    SpawnInitialPeopleSystem(Contexts& contexts, const SpawnerSettings& settings, const RoadPoints& points,
                             EntityConfigService& configService);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    int _initialPeoplecount;
    const RoadPoints& _points;
    GameContext& _gameContext;
    EntityConfigService& _configService;
};

}  // namespace crowd
