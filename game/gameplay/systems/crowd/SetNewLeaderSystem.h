#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

struct CrowdSettings;

// Turns a character that has just joined or switched a crowd into a follower of its leader: the
// leader's skin and layer, the crowd's speed, and steering instead of walking to road points.
class SetNewLeaderSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    SetNewLeaderSystem(Contexts& contexts, const CrowdSettings& crowdSettings);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    const CrowdSettings& _crowdSettings;
};

}  // namespace crowd
