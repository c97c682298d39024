#pragma once

#include "game/ecs/GameContext.h"

namespace crowd {

// The one end of a match. A match runs while the Game context's unique `StartGame` flag is set, and
// whichever of the time-out and the player's death comes first ends it: the end clears the flag at
// once, so the other finds no running match and is ignored until the next match starts. The clock
// and the handler of the player's death both end the match through this.
class MatchEnd {
public:
    explicit MatchEnd(GameContext& context) : _context(context) {}

    // Ends the running match: clears `StartGame` and makes the `GameOver` entity that the game-over
    // systems answer. Returns false, changing nothing, when no match runs.
    bool TryEnd();

private:
    GameContext& _context;
};

}  // namespace crowd
