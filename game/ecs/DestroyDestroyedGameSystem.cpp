/*
 * Destroys, on each cleanup, the members of a group looked up once.
 */
#include "game/ecs/DestroyDestroyedGameSystem.h"

namespace crowd {

DestroyDestroyedGameSystem::DestroyDestroyedGameSystem(Contexts& contexts)
    : _group(contexts.game().GetGroup(GameMatcher::Destroyed())) {}

void DestroyDestroyedGameSystem::Cleanup() {
    // Destroying shrinks the group, so the loop walks a copy.
    for (GameEntity* entity : _group.GetEntities(_buffer))
        entity->Destroy();
}

}  // namespace crowd
