#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// Gives every new crowd leader a distinct id and a follower count of 0. Ids keep growing from match
// to match, so the leader-id index never meets an id twice.
class SetLeaderIdSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit SetLeaderIdSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    int _conter = 0;
};

}  // namespace crowd
