/*
 * Numbers leaders from 0 in the order they are collected, and adds the counter that
 * TouchedBySystem and UpdatePeopleLeaderSystem read without checking for it.
 */
#include "game/gameplay/systems/crowd/SetLeaderIdSystem.h"

namespace crowd {

SetLeaderIdSystem::SetLeaderIdSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::CrowdLeader().Added()},
                     [](const GameEntity& entity) { return entity.isCrowdLeader(); }) {}

void SetLeaderIdSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* leader : entities) {
        leader->AddLeaderId(_conter++);
        leader->AddFollowersCounter(0);
    }
}

}  // namespace crowd
