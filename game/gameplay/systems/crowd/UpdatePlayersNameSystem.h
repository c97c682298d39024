#pragma once

#include <string>

#include "game/ecs/Contexts.h"

namespace crowd {

class PlayerStateController;
class ReadonlyPlayerData;

// Keeps the player's leader named after the profile: a name entered while the leader exists renames
// it at once, and through it the final scores. It listens to the profile from its construction until
// it goes.
class UpdatePlayersNameSystem {
public:
    UpdatePlayersNameSystem(Contexts& contexts, PlayerStateController& playerStateController);
    UpdatePlayersNameSystem(const UpdatePlayersNameSystem&) = delete;
    UpdatePlayersNameSystem& operator=(const UpdatePlayersNameSystem&) = delete;
    ~UpdatePlayersNameSystem();

    // Without a player's leader there is nothing to rename: the next one takes the profile's name
    // when it is made.
    void OnNameChanged(const std::string& name);

private:
    ecs::Group<GameEntity>& _player;
    ReadonlyPlayerData& _playerData;
};

}  // namespace crowd
