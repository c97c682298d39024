/*
 * Reacts to the removal of `LookAt` by clearing the `ForceLookAt` flag.
 */
#include "game/gameplay/movement/RemoveForceLookAtSystem.h"

namespace crowd {

// The filter does not ask whether `LookAt` is absent, so an entity already given a new one loses
// the flag too.
RemoveForceLookAtSystem::RemoveForceLookAtSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::LookAt().Removed()},
                     [](const GameEntity& entity) { return entity.isForceLookAt(); }) {}

void RemoveForceLookAtSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->isForceLookAt(false);
}

}  // namespace crowd
