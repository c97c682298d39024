/*
 * Passes name changes from the profile on to the player's leader entity through a subscription
 * that lasts as long as this object.
 */
#include "game/gameplay/systems/crowd/UpdatePlayersNameSystem.h"

#include "game/shell/profile/PlayerStateController.h"

namespace crowd {

UpdatePlayersNameSystem::UpdatePlayersNameSystem(Contexts& contexts,
                                                 PlayerStateController& playerStateController)
    : _player(contexts.game().GetGroup(GameMatcher::Player())),
      _playerData(*playerStateController.PlayerState()) {
    _playerData.OnNameChanged.Subscribe(this, &UpdatePlayersNameSystem::OnNameChanged);
}

UpdatePlayersNameSystem::~UpdatePlayersNameSystem() {
    // Without this the event would keep a pointer to a destroyed object.
    _playerData.OnNameChanged.Unsubscribe(this, &UpdatePlayersNameSystem::OnNameChanged);
}

void UpdatePlayersNameSystem::OnNameChanged(const std::string& name) {
    if (GameEntity* player = _player.GetSingleEntity())
        player->ReplaceName(name);
}

}  // namespace crowd
