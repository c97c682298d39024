/*
 * Destroys the members through a copied list and empties it afterwards, so no pointers to
 * destroyed entities are kept.
 */
#include "game/gameplay/systems/reset/DestroyGroupSystem.h"

namespace crowd {

void DestroyGroupSystem::Execute(const std::vector<GameEntity*>&) {
    for (GameEntity* entity : _group.GetEntities(_buffer))
        UnlinkAndDestroy(*entity);
    _buffer.clear();
}

}  // namespace crowd
