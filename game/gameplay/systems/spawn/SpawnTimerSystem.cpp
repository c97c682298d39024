/*
 * Execute runs once per pass: it stores the advanced time back on the single spawn timer entity,
 * then compares its whole seconds with the last second handled. The batch size is fixed in the
 * constructor, so later changes to the settings do not reach it.
 */
#include "game/gameplay/systems/spawn/SpawnTimerSystem.h"

#include <algorithm>

#include "game/gameplay/systems/spawn/EntityConfigService.h"
#include "game/shell/services/ITimeService.h"

namespace crowd {
namespace {

int BatchSize(const SpawnerSettings& spawnerSettings, const GeneralSettings& generalSettings) {
    const int wholeSeconds = static_cast<int>(generalSettings.MatchTimeSeconds);
    // Guards the division below. With 100 at most, 10 at the start and 60 seconds, (100 - 10) / 60
    // gives 1 a second, as the integer division drops the remainder.
    if (wholeSeconds <= 0)
        return 0;
    return std::max((spawnerSettings.MaxCount - spawnerSettings.InitialCount) / wholeSeconds, 0);
}

}  // namespace

SpawnTimerSystem::SpawnTimerSystem(Contexts& contexts, ITimeService& timeService,
                                   EntityConfigService& entityConfigService, const RoadPoints& roadPoints,
                                   const SpawnerSettings& spawnerSettings,
                                   const GeneralSettings& generalSettings)
    : CharsPerSecond(BatchSize(spawnerSettings, generalSettings)),
      _group(contexts.game().GetGroup(GameMatcher::SpawnTimer())),
      _timeService(timeService),
      _entityConfigService(entityConfigService),
      _roadPoints(roadPoints),
      _gameContext(contexts.game()) {}

void SpawnTimerSystem::Execute() {
    GameEntity* timer = _group.GetSingleEntity();
    if (timer == nullptr)
        return;
    // A different creation index means a new timer entity. Without the reset, a new match would
    // spawn nothing until its time passed the last second of the previous one.
    if (timer->creationIndex() != _timerCreationIndex) {
        _timerCreationIndex = timer->creationIndex();
        _lastSecond = 0;
    }
    const float timePassed = timer->spawnTimer()->TimePassed + _timeService.DeltaTime();
    timer->ReplaceSpawnTimer(timePassed);
    const int second = static_cast<int>(timePassed);
    // Going from 2.9 to 3.1 passes this check with second 3. A jump from 1.9 to 4.2 passes it once
    // and records 4, so seconds 2 and 3 get no batch of their own.
    if (second <= _lastSecond)
        return;
    for (int i = 0; i < CharsPerSecond; ++i)
        _entityConfigService.CreatePerson(_gameContext, _roadPoints, _spawnCount++);
    _lastSecond = second;
}

}  // namespace crowd
