#pragma once

#include "game/ecs/GameContext.h"

namespace crowd {

// The one end of a match. A match runs while the Game context's unique `StartGame` flag is set, and
// whichever of the time-out and the player's death comes first ends it; the other is ignored until
// the next match starts. The clock and the handler of the player's death share one MatchEnd.
//
// The end only makes the `GameOver` entity: `StopMovingSystem` clears `StartGame` when it answers
// it, in the same pass for a time-out and in the next pass for a death, so the systems and handlers
// of the rest of that pass still see a running match. What ended is remembered instead: the
// `StartGame` entity of the match, so the mark of the next match (a new entity) can end again.
class MatchEnd {
public:
    explicit MatchEnd(GameContext& context) : _context(context) {}

    // Ends the running match by making the `GameOver` entity. Returns false, changing nothing, when
    // no match runs or the running one has ended already.
    bool TryEnd();

private:
    GameContext& _context;
    int _endedMatch = -1;  // creation index of the `StartGame` entity of the match that ended last
};

}  // namespace crowd
