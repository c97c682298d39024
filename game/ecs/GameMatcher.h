#pragma once

#include "game/ecs/ContextMatchers.h"
#include "game/ecs/GameComponentsLookup.h"

namespace crowd {

// A cached all-of matcher per Game component (`GameMatcher::Position()`), the same object on every
// read, and the combinators for groups and triggers over several components.
struct GameMatcher : CachedMatchers<GameComponentsLookup> {
    CROWD_GAME_COMPONENTS(CROWD_NAMED_MATCHER, CROWD_NAMED_MATCHER, CROWD_NAMED_MATCHER, CROWD_NAMED_MATCHER)
};

}  // namespace crowd
