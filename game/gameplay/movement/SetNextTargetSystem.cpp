/*
 * Gives each walker that reported an arrival a new `WalkTarget`, picked from the road points by a
 * random index.
 */
#include "game/gameplay/movement/SetNextTargetSystem.h"

#include "game/gameplay/scripts/RoadPoints.h"
#include "game/shell/services/IRandomService.h"

namespace crowd {

// An entity that has lost its agent or its walk target since it arrived is passed over.
SetNextTargetSystem::SetNextTargetSystem(Contexts& contexts, const RoadPoints& roadPoints,
                                         IRandomService& randomService)
    : ReactiveSystem(
          contexts.game(), {GameMatcher::TargetReached().Added()},
          [](const GameEntity& entity) { return entity.hasNavMeshAgent() && entity.hasWalkTarget(); }),
      _roadPoints(roadPoints),
      _randomService(randomService) {}

void SetNextTargetSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        const int index = _randomService.Range(0, _roadPoints.Count());
        // Replacing the target is what makes StartWalkSystem ask the agent for a new route.
        entity->ReplaceWalkTarget(_roadPoints.GetNextRandomPos(index));
    }
}

}  // namespace crowd
