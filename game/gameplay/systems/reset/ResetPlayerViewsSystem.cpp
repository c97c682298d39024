/*
 * Passes the reset on to the skin views, once per batch of requests.
 */
#include "game/gameplay/systems/reset/ResetPlayerViewsSystem.h"

#include "game/shell/profile/skins/PlayerCharViews.h"

namespace crowd {

void ResetPlayerViewsSystem::Execute(const std::vector<GameEntity*>&) {
    _playerViews.ResetViews();
}

}  // namespace crowd
