#pragma once

#include "game/ecs/Contexts.h"
#include "game/shell/settings/Settings.h"
#include "platform/ecs/Systems.h"

namespace crowd {

class EntityConfigService;
class ITimeService;
class RoadPoints;

// The pedestrian spawner. While a match's spawn timer runs, each pass advances it by the frame time,
// and a pass that reaches a new whole second of it spawns one batch of `CharsPerSecond` pedestrians
// (one batch however many seconds the frame crossed). The running count numbers the pedestrians'
// road points and carries over from match to match; the seconds are each timer's own.
class SpawnTimerSystem final : public ecs::IExecuteSystem {
public:
    SpawnTimerSystem(Contexts& contexts, ITimeService& timeService, EntityConfigService& entityConfigService,
                     const RoadPoints& roadPoints, const SpawnerSettings& spawnerSettings,
                     const GeneralSettings& generalSettings);

    void Execute() override;

    // Pedestrians per batch: the pedestrians to add during a match over its whole seconds; 0 when
    // that is negative or the match is shorter than a second.
    int CharsPerSecond;

private:
    ecs::Group<GameEntity>& _group;
    ITimeService& _timeService;
    EntityConfigService& _entityConfigService;
    const RoadPoints& _roadPoints;
    GameContext& _gameContext;
    int _timerCreationIndex = -1;  // the spawn timer that `_lastSecond` belongs to
    int _lastSecond = 0;
    int _spawnCount = 0;
};

}  // namespace crowd
