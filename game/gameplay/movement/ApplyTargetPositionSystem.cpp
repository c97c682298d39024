/*
 * Copies the target into `Position` in every pass and keeps `TargetPosition`, so the entity stays
 * pinned to it.
 */
#include "game/gameplay/movement/ApplyTargetPositionSystem.h"

namespace crowd {

ApplyTargetPositionSystem::ApplyTargetPositionSystem(Contexts& contexts)
    : _group(contexts.game().GetGroup(GameMatcher::TargetPosition())) {}

void ApplyTargetPositionSystem::Execute() {
    for (GameEntity* entity : _group)
        entity->ReplacePosition(entity->targetPosition()->Value);
}

}  // namespace crowd
