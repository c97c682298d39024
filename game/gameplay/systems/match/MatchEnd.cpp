/*
 * Keeps a match to a single GameOver entity by using StartGame as the guard.
 */
#include "game/gameplay/systems/match/MatchEnd.h"

namespace crowd {

bool MatchEnd::TryEnd() {
    if (!_context.isStartGame())
        return false;
    _context.isStartGame(false);
    _context.CreateEntity()->isGameOver(true);
    return true;
}

}  // namespace crowd
