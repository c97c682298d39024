/*
 * Builds one event system per schema row and adds them in row order, so reordering rows reorders
 * the notifications.
 */
#include "game/ecs/GameEventSystems.h"

#include <memory>

#include "game/ecs/GameEvents.h"

namespace crowd {

GameEventSystems::GameEventSystems(Contexts& contexts) {
#define CROWD_ADD_EVENT_SYSTEM(Name, ...) Add(std::make_shared<Name##EventSystem>(contexts));
    CROWD_GAME_EVENTS(CROWD_ADD_EVENT_SYSTEM, CROWD_ADD_EVENT_SYSTEM)
#undef CROWD_ADD_EVENT_SYSTEM
}

}  // namespace crowd
