#pragma once

#include "game/ecs/ComponentAccessors.h"
#include "platform/ecs/Component.h"

// The component table of the Input context (rows as in GameComponentSchema.h): the horizontal and
// the vertical movement axis of the current frame. Both components are unique: the context keeps
// each on an entity of its own.
#define CROWD_INPUT_COMPONENTS(FLAG, DATA, RECORD, LISTENERS) \
    DATA(0, HorizontalAxis, horizontalAxis, float, Value)     \
    DATA(1, VerticalAxis, verticalAxis, float, Value)

namespace crowd {

CROWD_INPUT_COMPONENTS(CROWD_DEFINE_FLAG_RECORD, CROWD_DEFINE_DATA_RECORD, CROWD_IGNORE_ROW, CROWD_IGNORE_ROW)

}  // namespace crowd
