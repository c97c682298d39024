#pragma once

#include <vector>

#include "game/gameplay/systems/reset/ResetStepSystem.h"

namespace crowd {

class PlayerCharViews;

// Step 6 of the reset: hides every skin object.
class ResetPlayerViewsSystem final : public ResetStepSystem {
public:
    ResetPlayerViewsSystem(Contexts& contexts, PlayerCharViews& playerViews)
        : ResetStepSystem(contexts.game()), _playerViews(playerViews) {}

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    PlayerCharViews& _playerViews;
};

}  // namespace crowd
