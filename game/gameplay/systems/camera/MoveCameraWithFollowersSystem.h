#pragma once

#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// The camera pulls back and up as the player's crowd grows: its offset rises linearly from
// (MinDist, MinHeight) with no follower to (MaxDist, MaxHeight) at MaxFollowers and stays there.
// Other leaders' counts leave the camera alone; without a camera there is nothing to move.
class MoveCameraWithFollowersSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    static constexpr int MaxFollowers = 100;
    static constexpr float MinDist = 18.3f;
    static constexpr float MaxDist = 28.4f;
    static constexpr float MinHeight = 17.4f;
    static constexpr float MaxHeight = 26.0f;

    explicit MoveCameraWithFollowersSystem(Contexts& contexts);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    ecs::Group<GameEntity>& _cameras;
};

}  // namespace crowd
