#include "game/gameplay/movement/SetInitialWalkTargetSystem.h"

namespace crowd {

SetInitialWalkTargetSystem::SetInitialWalkTargetSystem(Contexts& contexts)
    : ReactiveSystem(GetTrigger(contexts.game())) {}

std::unique_ptr<ecs::Collector<GameEntity>> SetInitialWalkTargetSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(
        context, {GameMatcher::NavMeshAgent().Added(), GameMatcher::InitialDestination().Added()});
}

bool SetInitialWalkTargetSystem::Filter(GameEntity* entity) {
    return entity->hasNavMeshAgent() && entity->hasInitialDestination();
}

// Replace rather than add: a walker that gets a new agent while it still walks starts over at its
// initial destination with that agent, instead of failing the pass on a second `WalkTarget`.
void SetInitialWalkTargetSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->ReplaceWalkTarget(entity->initialDestination()->Value);
}

}  // namespace crowd
