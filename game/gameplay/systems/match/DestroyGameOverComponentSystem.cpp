/*
 * Destroys the marks made by MatchEnd, walking a copy because each Destroy takes a member out of
 * the group.
 */
#include "game/gameplay/systems/match/DestroyGameOverComponentSystem.h"

namespace crowd {

DestroyGameOverComponentSystem::DestroyGameOverComponentSystem(Contexts& contexts)
    : _group(contexts.game().GetGroup(GameMatcher::GameOver())) {}

void DestroyGameOverComponentSystem::Execute() {
    for (GameEntity* entity : _group.GetEntities(_buffer))
        entity->Destroy();
}

}  // namespace crowd
