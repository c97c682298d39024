/*
 * Undoes the scene object's entity link on destruction, if one still exists.
 */
#include "game/gameplay/views/Unlinker.h"

#include "platform/engine/SceneObject.h"

namespace crowd {

void Unlinker::OnDestroy() {
    ecs::EntityLink& link = sceneObject().entityLink();
    if (link.isLinked())
        link.Unlink();
}

}  // namespace crowd
