#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

class ITimeService;
struct CrowdSettings;

// While a match runs, steers each follower toward its leader in one frame out of five: it faces
// the leader, stops inside the near radius, runs again beyond the far radius, and is put next to
// the leader when it is far behind and has nearly stopped moving (stuck behind an obstacle).
class UpdateCrowdLookAtSystem final : public ecs::IExecuteSystem {
public:
    static constexpr int UpdateByFrames = 5;

    UpdateCrowdLookAtSystem(Contexts& contexts, const CrowdSettings& crowdSettings,
                            const ITimeService& timeService);

    void Execute() override;

private:
    void Steer(GameEntity& follower) const;

    ecs::Group<GameEntity>& _group;
    GameContext& _gameContext;
    const CrowdSettings& _crowdSettings;
    const ITimeService& _timeSertice;
};

}  // namespace crowd
