#pragma once

#include "game/ecs/ComponentAccessors.h"
#include "game/ecs/GameComponentSchema.h"
#include "game/ecs/GameComponents.h"
#include "game/ecs/GameEventListeners.h"
#include "platform/ecs/Entity.h"

namespace crowd {

// The entity of the Game context, with the typed accessors of its 96 components: `position()`,
// `hasPosition()`, `AddPosition(newValue)`, `ReplacePosition(newValue)`, `RemovePosition()` for data,
// `isBot()` / `isBot(value)` for flags, and `AddXListener(listener)` / `RemoveXListener(listener)`
// for the listener lists. A record read through an accessor stays valid only until the next Replace
// or Remove of that slot (or the entity's destruction): it then returns to the pool and is reused.
class GameEntity final : public ecs::Entity {
public:
    CROWD_GAME_COMPONENTS(CROWD_FLAG_ACCESSORS, CROWD_DATA_ACCESSORS, CROWD_RECORD_ACCESSORS,
                          CROWD_LISTENER_ACCESSORS)
};

}  // namespace crowd
