#pragma once

#include "game/ecs/Contexts.h"
#include "platform/ecs/Systems.h"

namespace crowd {

class ITimeService;

// Eases the camera towards its follow point, `CameraOffset` above and behind (towards -z) the
// player's leader: each pass closes the share FollowRate x smoothed frame time of the gap, all of
// it once that share reaches 1. Does nothing while there is no leader or no camera.
class CameraFollowSystem final : public ecs::IExecuteSystem {
public:
    static constexpr float FollowRate = 10.0f;

    CameraFollowSystem(Contexts& contexts, const ITimeService& timeService);

    void Execute() override;

    static engine::Vector3 FollowPoint(const engine::Vector3& leader, const CameraOffsetComponent& offset);

private:
    ecs::Group<GameEntity>& _players;
    ecs::Group<GameEntity>& _cameras;
    const ITimeService& _timeService;
};

}  // namespace crowd
