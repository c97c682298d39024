#pragma once

#include <vector>

#include "game/gameplay/systems/match/FlagAddedSystem.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/PlayerData.h"

namespace signals {
class SignalBus;
}

namespace crowd {

// At game over: publishes one final-score row per crowd leader, killed ones included, in the order
// the leaders' group yields them (the results screen ranks them). The rows live in one list that is
// refilled at every game over.
class CollectFinalScoreSystem final : public FlagAddedSystem {
public:
    CollectFinalScoreSystem(Contexts& contexts, const GeneralSettings& settings,
                            signals::SignalBus& signalBus);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    ecs::Group<GameEntity>& _players;
    std::vector<PlayerData> _playerData;
    signals::SignalBus& _signalBus;
};

}  // namespace crowd
