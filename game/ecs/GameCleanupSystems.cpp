/*
 * Fills the cleanup group with its single member, a DestroyDestroyedGameSystem built on the given
 * contexts.
 */
#include "game/ecs/GameCleanupSystems.h"

#include <memory>

#include "game/ecs/DestroyDestroyedGameSystem.h"

namespace crowd {

GameCleanupSystems::GameCleanupSystems(Contexts& contexts) {
    Add(std::make_shared<DestroyDestroyedGameSystem>(contexts));
}

}  // namespace crowd
