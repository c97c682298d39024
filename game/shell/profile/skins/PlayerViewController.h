#pragma once

namespace crowd {

class Contexts;
class GameContext;
class PlayerCharViews;
struct PlayerViewSelected;

// Shows the skin highlighted in the skin list on the player's character, as a preview: it asks the
// simulation for the change (a `ChangePlayerView` request) and leaves the profile alone. An index
// outside the skin list shows skin 0, with an error line.
class PlayerViewController {
public:
    PlayerViewController(PlayerCharViews& playerViews, Contexts& contexts);

    void OnPlayerViewSelected(const PlayerViewSelected& signal);

private:
    GameContext& _gameContext;
    PlayerCharViews& _playerViews;
};

}  // namespace crowd
