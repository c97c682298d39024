#include "game/gameplay/movement/NavMeshWarpSystem.h"

#include "platform/engine/Console.h"
#include "platform/engine/navigation/NavigationAgent.h"

namespace crowd {

NavMeshWarpSystem::NavMeshWarpSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::NavMeshAgent().Added()}, [](const GameEntity& entity) {
          return entity.isNavMeshWarp() && entity.hasNavMeshAgent() && entity.hasPosition();
      }) {}

// An agent left where its object was is not where the entity stands: worth an error line.
void NavMeshWarpSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        if (!entity->navMeshAgent()->Value->Warp(entity->position()->Value))
            engine::Console::Error("Cannot place the agent of " + entity->ToString() +
                                   " on the walkable map");
    }
}

}  // namespace crowd
