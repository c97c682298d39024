#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/PlayerData.h"
#include "platform/ecs/ReactiveSystem.h"

namespace signals {
class SignalBus;
}

namespace crowd {

// At game over: publishes one final-score row per crowd leader, killed ones included, in the order
// the leaders' group yields them (the results screen ranks them). The rows live in one list that is
// refilled at every game over.
class CollectFinalScoreSystem final : public ecs::ReactiveSystem<GameEntity> {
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
