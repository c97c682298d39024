/*
 * Reads scene object rotations back into the entities in every pass. Unlike the position sync, it
 * replaces the component, so the change goes through the entity instead of past it.
 */
#include "game/gameplay/movement/SyncRotationWithTransformSystem.h"

#include "platform/engine/Transform.h"

namespace crowd {

SyncRotationWithTransformSystem::SyncRotationWithTransformSystem(Contexts& contexts)
    : _group(contexts.game().GetGroup(GameMatcher::AllOf(
          {GameMatcher::SyncRotationWithTransform(), GameMatcher::Rotation(), GameMatcher::Transform()}))) {}

void SyncRotationWithTransformSystem::Execute() {
    for (GameEntity* entity : _group)
        entity->ReplaceRotation(entity->transform()->Value->rotation());
}

}  // namespace crowd
