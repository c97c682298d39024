#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

// Touched pedestrians join the crowd of the member that touched them last: they follow its leader,
// whose follower count grows by one.
class UpdatePeopleLeaderSystem final : public ecs::IExecuteSystem {
public:
    explicit UpdatePeopleLeaderSystem(Contexts& contexts);

    void Execute() override;

private:
    ecs::Group<GameEntity>& _group;
    // The members copied before the walk, which empties the group; kept so a pass allocates nothing.
    std::vector<GameEntity*> _cache;
};

}  // namespace crowd
