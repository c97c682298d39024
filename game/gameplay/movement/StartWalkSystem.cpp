#include "game/gameplay/movement/StartWalkSystem.h"

#include "platform/engine/navigation/NavigationAgent.h"

namespace crowd {

StartWalkSystem::StartWalkSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::WalkTarget().Added()}, [](const GameEntity& entity) {
          return entity.hasWalkTarget() && entity.hasNavMeshAgent();
      }) {}

void StartWalkSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->navMeshAgent()->Value->SetDestination(entity->walkTarget()->Destination);
}

}  // namespace crowd
