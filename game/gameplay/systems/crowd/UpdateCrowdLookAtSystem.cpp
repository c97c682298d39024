#include "game/gameplay/systems/crowd/UpdateCrowdLookAtSystem.h"

#include "game/shell/services/ITimeService.h"
#include "game/shell/settings/Settings.h"
#include "platform/engine/Transform.h"
#include "platform/engine/navigation/NavigationAgent.h"

namespace crowd {
namespace {

// Below this mean squared step a follower counts as stuck.
constexpr float kStuckSquareMagnitude = 0.02f;

float Squared(float value) {
    return value * value;
}

}  // namespace

UpdateCrowdLookAtSystem::UpdateCrowdLookAtSystem(Contexts& contexts, const CrowdSettings& crowdSettings,
                                                 const ITimeService& timeService)
    : _group(contexts.game().GetGroup(GameMatcher::Follower())),
      _gameContext(contexts.game()),
      _crowdSettings(crowdSettings),
      _timeSertice(timeService) {}

void UpdateCrowdLookAtSystem::Execute() {
    if (!_gameContext.isStartGame())
        return;
    // The followers numbered 1, 2, 3, ... take turns: each comes up once in every five frames.
    const int turn = _timeSertice.Tick() % UpdateByFrames;
    int number = 0;
    for (GameEntity* follower : _group) {
        if (++number % UpdateByFrames == turn)
            Steer(*follower);
    }
}

void UpdateCrowdLookAtSystem::Steer(GameEntity& follower) const {
    const engine::Vector3 leaderPosition = follower.leaderFollower()->Leader->position()->Value;
    const engine::Vector3 toLeader = leaderPosition - follower.position()->Value;
    const float squaredDistance = engine::SqrMagnitude(toLeader);

    follower.ReplaceDirection(toLeader);
    follower.transform()->Value->rotation(engine::LookRotation(toLeader));
    // Between the two radii the follower keeps running or standing as it was.
    if (Squared(_crowdSettings.NearFollowRadius) > squaredDistance)
        follower.isMove(false);
    if (Squared(_crowdSettings.FarFollowRadius) < squaredDistance)
        follower.isMove(true);
    if (Squared(_crowdSettings.TeleportDistance) < squaredDistance && follower.hasLastDeltaMove() &&
        follower.lastDeltaMove()->SquareMagnitude < kStuckSquareMagnitude)
        // A warp that fails leaves the follower stuck, so the next pass tries it again.
        static_cast<void>(follower.navMeshAgent()->Value->Warp(leaderPosition));
}

}  // namespace crowd
