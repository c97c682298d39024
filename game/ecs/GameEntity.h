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
    using Entity::Entity;

    CROWD_GAME_COMPONENTS(CROWD_FLAG_ACCESSORS, CROWD_DATA_ACCESSORS, CROWD_RECORD_ACCESSORS,
                          CROWD_LISTENER_ACCESSORS)

    // The one record a system writes in place: every pass copies each character's transform
    // position into it, and the copy is no change that anything reacts to (a Replace would tell
    // the slot's observers). Nullptr when absent.
    PositionComponent* writablePosition() { return const_cast<PositionComponent*>(position()); }
};

}  // namespace crowd
