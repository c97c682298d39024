#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "game/shell/scenes/MatchEnd.h"
#include "platform/ecs/Systems.h"

namespace signals {
class SignalBus;
}

namespace crowd {

class ITimeService;

// The match clock. Each pass counts every timer down by the frame time, never below 0; the frame in
// which a timer reaches 0 ends the match (unless the player's death ended it already) and fires
// `TimeOutSignal`. The cleanup step destroys the timers that reached 0.
class GameTimerSystem final : public ecs::IExecuteSystem, public ecs::ICleanupSystem {
public:
    GameTimerSystem(Contexts& contexts, ITimeService& timeService, signals::SignalBus& signalBus,
                    MatchEnd& matchEnd);

    void Execute() override;
    void Cleanup() override;

private:
    ecs::Group<GameEntity>& _group;
    ITimeService& _timeService;
    MatchEnd& _matchEnd;
    signals::SignalBus& _signalBus;
    std::vector<GameEntity*> _buffer;  // the timers, copied: replacing and destroying them changes the group
};

}  // namespace crowd
