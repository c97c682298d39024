#include "game/gameplay/movement/StartWalkSystem.h"

#include "platform/engine/Console.h"
#include "platform/engine/navigation/NavigationAgent.h"

namespace crowd {

StartWalkSystem::StartWalkSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::WalkTarget().Added()}, [](const GameEntity& entity) {
          return entity.hasWalkTarget() && entity.hasNavMeshAgent();
      }) {}

// A walk that cannot start leaves the walker standing, never arriving: worth an error line.
void StartWalkSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        if (!entity->navMeshAgent()->Value->SetDestination(entity->walkTarget()->Destination))
            engine::Console::Error("No route for " + entity->ToString() + " to its walk target");
    }
}

}  // namespace crowd
