#pragma once

#include <vector>

#include "game/gameplay/systems/match/FlagAddedSystem.h"
#include "game/shell/settings/Settings.h"

namespace crowd {

// Starts the match clock: a timer entity at the match length when the match starts.
class CreateGameTimerSystem final : public FlagAddedSystem {
public:
    CreateGameTimerSystem(Contexts& contexts, const GeneralSettings& settings);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    GameContext& _gameContext;
    float _matchDuration;
};

}  // namespace crowd
