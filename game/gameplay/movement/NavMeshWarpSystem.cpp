#include "game/gameplay/movement/NavMeshWarpSystem.h"

#include "platform/engine/navigation/NavigationAgent.h"

namespace crowd {

NavMeshWarpSystem::NavMeshWarpSystem(Contexts& contexts) : ReactiveSystem(GetTrigger(contexts.game())) {}

std::unique_ptr<ecs::Collector<GameEntity>> NavMeshWarpSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::NavMeshAgent().Added()});
}

bool NavMeshWarpSystem::Filter(GameEntity* entity) {
    return entity->isNavMeshWarp() && entity->hasNavMeshAgent() && entity->hasPosition();
}

void NavMeshWarpSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->navMeshAgent()->Value->Warp(entity->position()->Value);
}

}  // namespace crowd
