#include "game/gameplay/movement/SetInitialWalkTargetSystem.h"

namespace crowd {

SetInitialWalkTargetSystem::SetInitialWalkTargetSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(),
                     {GameMatcher::NavMeshAgent().Added(), GameMatcher::InitialDestination().Added()},
                     [](const GameEntity& entity) {
                         return entity.hasNavMeshAgent() && entity.hasInitialDestination();
                     }) {}

// Replace rather than add: a walker that gets a new agent while it still walks starts over at its
// initial destination with that agent, instead of failing the pass on a second `WalkTarget`.
void SetInitialWalkTargetSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->ReplaceWalkTarget(entity->initialDestination()->Value);
}

}  // namespace crowd
