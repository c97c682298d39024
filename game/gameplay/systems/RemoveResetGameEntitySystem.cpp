/*
 * Destroys each entity in the batch it is given, ending those reset requests.
 */
#include "game/gameplay/systems/RemoveResetGameEntitySystem.h"

namespace crowd {

void RemoveResetGameEntitySystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* request : entities)
        request->Destroy();
}

}  // namespace crowd
