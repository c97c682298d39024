/*
 * Destroys the batch of request entities that set off the reset.
 */
#include "game/gameplay/systems/reset/RemoveResetGameEntitySystem.h"

namespace crowd {

void RemoveResetGameEntitySystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* request : entities)
        request->Destroy();
}

}  // namespace crowd
