/*
 * Moves the camera entity a share of the way towards a point offset from the leader, writing the
 * result back as its position component.
 */
#include "game/gameplay/systems/camera/CameraFollowSystem.h"

#include "game/shell/services/ITimeService.h"

namespace crowd {

CameraFollowSystem::CameraFollowSystem(Contexts& contexts, const ITimeService& timeService)
    : _players(contexts.game().GetGroup(GameMatcher::Player())),
      _cameras(contexts.game().GetGroup(GameMatcher::Camera())),
      _timeService(timeService) {}

void CameraFollowSystem::Execute() {
    GameEntity* leader = _players.GetSingleEntity();
    GameEntity* camera = _cameras.GetSingleEntity();
    if (leader == nullptr || camera == nullptr)
        return;
    const engine::Vector3 target = FollowPoint(leader->position()->Value, *camera->cameraOffset());
    // With a smoothed frame time of 0.02 s the share is 0.2, so a gap of 5 shrinks to 4.
    camera->ReplacePosition(
        engine::Lerp(camera->position()->Value, target, _timeService.SmoothedDeltaTime() * FollowRate));
}

engine::Vector3 CameraFollowSystem::FollowPoint(const engine::Vector3& leader,
                                                const CameraOffsetComponent& offset) {
    // The offset lies along the world axes, whichever way the leader faces: a leader at (2, 0, 3)
    // with Height 10 and Distance 8 gives (2, 10, -5).
    return leader + engine::Vector3{0.0f, offset.Height, -offset.Distance};
}

}  // namespace crowd
