/*
 * Derives a leader's Scale from each change of its follower count, which ScaleSystem then applies
 * to the scene object.
 */
#include "game/gameplay/systems/crowd/ScaleWithFollowersSystem.h"

namespace crowd {

ScaleWithFollowersSystem::ScaleWithFollowersSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::FollowersCounter().Added()},
                     [](const GameEntity& entity) { return entity.hasFollowersCounter(); }) {}

void ScaleWithFollowersSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* leader : entities) {
        const int followers = leader->followersCounter()->Value;
        // With 0 followers the scale is 2.64, with 100 it is 5.34; at 180 nothing is written.
        if (followers < MaxFollowers)
            leader->ReplaceScale(static_cast<float>(followers) * DeltaScale + StartScale);
    }
}

}  // namespace crowd
