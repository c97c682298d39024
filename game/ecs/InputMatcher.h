#pragma once

#include "game/ecs/ContextMatchers.h"
#include "game/ecs/InputComponentsLookup.h"

namespace crowd {

// A cached all-of matcher per Input component (`InputMatcher::VerticalAxis()`) and the combinators.
struct InputMatcher : CachedMatchers<InputComponentsLookup> {
    CROWD_INPUT_COMPONENTS(CROWD_NAMED_MATCHER, CROWD_NAMED_MATCHER, CROWD_NAMED_MATCHER, CROWD_NAMED_MATCHER)
};

}  // namespace crowd
