#pragma once

#include "platform/ecs/Component.h"

// The records of the Input context and its component table (rows as in GameComponentSchema.h). Both
// components are unique: the context keeps each on an entity of its own.
namespace crowd {

// Horizontal movement axis of the current frame.
struct HorizontalAxisComponent : ecs::IComponent {
    float Value = 0.0f;
};

// Vertical movement axis of the current frame.
struct VerticalAxisComponent : ecs::IComponent {
    float Value = 0.0f;
};

}  // namespace crowd

#define CROWD_INPUT_COMPONENTS(FLAG, DATA, LISTENERS) \
    DATA(0, HorizontalAxis, horizontalAxis, Value)    \
    DATA(1, VerticalAxis, verticalAxis, Value)
