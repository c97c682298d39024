/*
 * Swaps `InitPosition` for `NotPositionable`, which takes the entity out of the group that
 * `ApplyPositionAndRotationToTransformSystem` watches, so later `Position` changes no longer reach
 * its scene object through that system.
 */
#include "game/gameplay/movement/InitPositionSystem.h"

namespace crowd {

InitPositionSystem::InitPositionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::InitPosition().Added()}, [](const GameEntity& entity) {
          return entity.isInitPosition() && !entity.isNotPositionable() && entity.hasTransform();
      }) {}

void InitPositionSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        entity->isNotPositionable(true);
        entity->isInitPosition(false);
    }
}

}  // namespace crowd
