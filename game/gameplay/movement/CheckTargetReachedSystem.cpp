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
// draw: that is why every arrival draws twice. The agent's own state is asked first: most walkers
// are under way, and their position (read through the scene object) is then never needed.
bool CheckTargetReachedSystem::HasArrived(const engine::NavigationAgent& agent) {
    if (agent.hasPath() && engine::SqrMagnitude(agent.velocity()) != 0.0f)
        return false;
    const float stoppingDistance = agent.stoppingDistance();
    return engine::SqrMagnitude(agent.destination() - agent.position()) <=
           stoppingDistance * stoppingDistance;
}

}  // namespace crowd
