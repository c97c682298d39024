#pragma once

#include "game/ecs/ComponentAccessors.h"
#include "game/ecs/InputComponents.h"
#include "platform/ecs/Entity.h"

namespace crowd {

// The entity of the Input context, with the data accessors of both axes (`horizontalAxis()`,
// `AddHorizontalAxis(newValue)`, ...).
class InputEntity final : public ecs::Entity {
public:
    using Entity::Entity;

    CROWD_INPUT_COMPONENTS(CROWD_FLAG_ACCESSORS, CROWD_DATA_ACCESSORS, CROWD_RECORD_ACCESSORS,
                           CROWD_LISTENER_ACCESSORS)
};

}  // namespace crowd
