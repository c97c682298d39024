/*
 * Hands the reset to the character pool, once per batch of requests.
 */
#include "game/gameplay/systems/reset/ResetPoolSystem.h"

#include "game/gameplay/views/CharPool.h"

namespace crowd {

void ResetPoolSystem::Execute(const std::vector<GameEntity*>&) {
    _pool.ResetPool();
}

}  // namespace crowd
