#include "game/gameplay/movement/NavMeshWarpSystem.h"

#include "platform/engine/navigation/NavigationAgent.h"

namespace crowd {

NavMeshWarpSystem::NavMeshWarpSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::NavMeshAgent().Added()}, [](const GameEntity& entity) {
          return entity.isNavMeshWarp() && entity.hasNavMeshAgent() && entity.hasPosition();
      }) {}

void NavMeshWarpSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->navMeshAgent()->Value->Warp(entity->position()->Value);
}

}  // namespace crowd
