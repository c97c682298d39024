/*
 * Uses the GameOver mark only as a trigger: what is destroyed comes from the matcher a derived
 * class passes in, such as GameTimer.
 */
#include "game/gameplay/systems/match/DestroyOnGameOverSystem.h"

namespace crowd {

DestroyOnGameOverSystem::DestroyOnGameOverSystem(GameContext& context, const ecs::Matcher& matcher)
    : ReactiveSystem(context, {GameMatcher::GameOver().Added()}), _group(context.GetGroup(matcher)) {}

void DestroyOnGameOverSystem::Execute(const std::vector<GameEntity*>&) {
    for (GameEntity* entity : _group.GetEntities(_buffer))
        entity->Destroy();
}

}  // namespace crowd
