/*
 * Tells matches apart by the creation index of their `StartGame` entity, so a second call in one
 * match returns false.
 */
#include "game/shell/scenes/MatchEnd.h"

namespace crowd {

bool MatchEnd::TryEnd() {
    const GameEntity* match = _context.startGameEntity();
    if (match == nullptr || match->creationIndex() == _endedMatch)
        return false;
    _endedMatch = match->creationIndex();
    _context.CreateEntity()->isGameOver(true);
    return true;
}

}  // namespace crowd
