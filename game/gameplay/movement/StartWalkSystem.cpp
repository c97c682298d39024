#include "game/gameplay/movement/StartWalkSystem.h"

#include "platform/engine/navigation/NavigationAgent.h"

namespace crowd {

StartWalkSystem::StartWalkSystem(Contexts& contexts) : ReactiveSystem(GetTrigger(contexts.game())) {}

std::unique_ptr<ecs::Collector<GameEntity>> StartWalkSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::WalkTarget().Added()});
}

bool StartWalkSystem::Filter(GameEntity* entity) {
    return entity->hasWalkTarget() && entity->hasNavMeshAgent();
}

void StartWalkSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->navMeshAgent()->Value->SetDestination(entity->walkTarget()->Destination);
}

}  // namespace crowd
