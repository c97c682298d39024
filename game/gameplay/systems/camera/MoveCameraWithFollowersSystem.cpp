/*
 * Turns a change of the player's follower count into a new camera offset, looking the camera up
 * among entities that already have an offset.
 */
#include "game/gameplay/systems/camera/MoveCameraWithFollowersSystem.h"

#include <algorithm>

namespace crowd {

MoveCameraWithFollowersSystem::MoveCameraWithFollowersSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game(), {GameMatcher::FollowersCounter().Added()},
          [](const GameEntity& entity) { return entity.isPlayer() && entity.hasFollowersCounter(); }),
      _cameras(contexts.game().GetGroup(GameMatcher::CameraOffset())) {}

void MoveCameraWithFollowersSystem::Execute(const std::vector<GameEntity*>& entities) {
    GameEntity* camera = _cameras.GetSingleEntity();
    if (camera == nullptr)
        return;
    for (GameEntity* player : entities) {
        // Counts outside 0 to 100 would push the offset past its limits.
        const int followers = std::clamp(player->followersCounter()->Value, 0, MaxFollowers);
        // The casts keep the fraction: 50 followers give t = 0.5, so distance 23.35 and height
        // 21.7.
        const float t = static_cast<float>(followers) / static_cast<float>(MaxFollowers);
        camera->ReplaceCameraOffset(MinDist + (MaxDist - MinDist) * t,
                                    MinHeight + (MaxHeight - MinHeight) * t);
    }
}

}  // namespace crowd
