#pragma once

#include "game/ecs/InputComponentsLookup.h"
#include "game/ecs/InputEntity.h"
#include "game/ecs/InputMatcher.h"
#include "game/ecs/UniqueComponentAccessors.h"
#include "platform/ecs/Context.h"

namespace crowd {

// The movement axes of the current frame: both components are unique, each on an entity of its own.
class InputContext final : public ecs::Context<InputEntity> {
public:
    InputContext();

    CROWD_UNIQUE_DATA(InputEntity, InputMatcher, HorizontalAxis, horizontalAxis, "HorizontalAxisComponent",
                      Value)
    CROWD_UNIQUE_DATA(InputEntity, InputMatcher, VerticalAxis, verticalAxis, "VerticalAxisComponent", Value)
};

}  // namespace crowd
