#pragma once

#include "game/ecs/ComponentsLookup.h"
#include "game/ecs/InputComponents.h"

namespace crowd {

// The slot table of the Input context.
struct InputComponentsLookup {
    CROWD_LOOKUP_MEMBERS(CROWD_INPUT_COMPONENTS)
};

}  // namespace crowd
