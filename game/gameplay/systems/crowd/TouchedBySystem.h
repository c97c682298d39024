#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace signals {
class SignalBus;
}

namespace crowd {

class ITimeService;
struct GeneralSettings;

// Resolves the touches recorded by the contact trigger. A follower switches to the toucher's crowd
// when that crowd's leader has strictly more followers; a leader without followers is killed by a
// crowd that has some. A crowd loses at most one member per infection interval: a touch on it that
// comes too early stays recorded and is tried again in later passes.
class TouchedBySystem final : public ecs::IExecuteSystem {
public:
    TouchedBySystem(Contexts& contexts, const ITimeService& timeService,
                    const GeneralSettings& generalSettings, signals::SignalBus& signalBus);

    void Execute() override;

private:
    void Resolve(GameEntity& touched, float time);
    void Kill(GameEntity& leader, GameEntity& touchingLeader);
    static void SwitchCrowdIfOutnumbered(GameEntity& follower, GameEntity& leader, GameEntity& touchingLeader,
                                         float time);

    const GameContext& _context;
    ecs::Group<GameEntity>& _group;
    // The members copied before the walk, which changes the group; kept so a pass allocates nothing.
    std::vector<GameEntity*> _cache;
    const ITimeService& _timeService;
    const GeneralSettings& _generalSettings;
    signals::SignalBus& _signalBus;
};

}  // namespace crowd
