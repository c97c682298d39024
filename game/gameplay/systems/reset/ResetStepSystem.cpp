/*
 * Unlinks the scene object before destroying the entity, since the object is reached through the
 * entity's own view component.
 */
#include "game/gameplay/systems/reset/ResetStepSystem.h"

#include "platform/engine/SceneObject.h"

namespace crowd {

void ResetStepSystem::UnlinkAndDestroy(GameEntity& entity) {
    if (entity.hasObjectView())
        entity.objectView()->SceneObject->entityLink().Unlink();
    entity.Destroy();
}

}  // namespace crowd
