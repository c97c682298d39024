/*
 * Answers a LeaderFollower set by UpdatePeopleLeaderSystem, for a new recruit, or by
 * TouchedBySystem, for a switch between crowds. Both cases run the same steps, so each step must
 * also suit a character that already is a follower. The leader must have a layer, which is read
 * without a check.
 */
#include "game/gameplay/systems/crowd/SetNewLeaderSystem.h"

#include "game/shell/settings/Settings.h"
#include "platform/engine/navigation/NavigationAgent.h"

namespace crowd {

SetNewLeaderSystem::SetNewLeaderSystem(Contexts& contexts, const CrowdSettings& crowdSettings)
    : ReactiveSystem(
          contexts.game(), {GameMatcher::LeaderFollower().Added()},
          [](const GameEntity& entity) { return entity.hasLeaderFollower() && !entity.isCrowdLeader(); }),
      _crowdSettings(crowdSettings) {}

void SetNewLeaderSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* follower : entities) {
        const GameEntity& leader = *follower->leaderFollower()->Leader;
        // A leader without a skin type (a skin object whose view lacks one) leaves the follower's own.
        if (leader.hasViewType())
            follower->ReplaceViewType(leader.viewType()->Value);
        // The agent's path is dropped with the target, or it could go on toward the old road
        // point.
        if (follower->hasWalkTarget()) {
            follower->RemoveWalkTarget();
            follower->navMeshAgent()->Value->ResetPath();
        }
        // Puts the character into the group that UpdateCrowdLookAtSystem steers.
        follower->isFollower(true);
        follower->isPeople(false);
        follower->isMove(true);
        follower->ReplaceSpeed(_crowdSettings.PlayerSpeed);
        follower->isSyncPositionWithTransform(true);
        follower->isNotPositionable(true);
        follower->ReplaceAnimSpeedMultiplier(2.0f);
        follower->ReplaceLayer(leader.layer()->Layer);
    }
}

}  // namespace crowd
