#include "game/gameplay/movement/CheckTargetReachedSystem.h"

#include "platform/engine/navigation/NavigationAgent.h"

namespace crowd {

CheckTargetReachedSystem::CheckTargetReachedSystem(Contexts& contexts)
    : _group(contexts.game().GetGroup(
          GameMatcher::AllOf({GameMatcher::NavMeshAgent(), GameMatcher::WalkTarget()}))) {}

void CheckTargetReachedSystem::Execute() {
    for (GameEntity* entity : _group) {
        if (HasArrived(*entity->navMeshAgent()->Value))
            entity->isTargetReached(true);
    }
}

// Measured against the agent's own destination, which trails `WalkTarget` by one pass after a new
// draw: that is why every arrival draws twice.
bool CheckTargetReachedSystem::HasArrived(const engine::NavigationAgent& agent) {
    const float stoppingDistance = agent.stoppingDistance();
    return engine::SqrMagnitude(agent.destination() - agent.position()) <=
               stoppingDistance * stoppingDistance &&
           (!agent.hasPath() || engine::SqrMagnitude(agent.velocity()) == 0.0f);
}

}  // namespace crowd
