/*
 * Creates the first pedestrians of a match from the shared template, with the loop counter as each
 * one's place in the road point order.
 */
#include "game/gameplay/systems/reset/SpawnInitialPeopleSystem.h"

#include "game/gameplay/systems/spawn/EntityConfigService.h"

namespace crowd {

SpawnInitialPeopleSystem::SpawnInitialPeopleSystem(Contexts& contexts, const SpawnerSettings& settings,
                                                   const RoadPoints& points,
                                                   EntityConfigService& configService)
    : ResetStepSystem(contexts.game()),
      _initialPeoplecount(settings.InitialCount),
      _points(points),
      _gameContext(contexts.game()),
      _configService(configService) {}

void SpawnInitialPeopleSystem::Execute(const std::vector<GameEntity*>&) {
    // Each pedestrian first walks to where the next one starts: number 0 heads for the start of
    // number 1. A count of 0 creates nobody.
    for (int counter = 0; counter < _initialPeoplecount; ++counter)
        _configService.CreatePerson(_gameContext, _points, counter);
}

}  // namespace crowd
