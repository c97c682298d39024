#include "game/gameplay/systems/crowd/SetLeaderIdSystem.h"

namespace crowd {

SetLeaderIdSystem::SetLeaderIdSystem(Contexts& contexts) : ReactiveSystem(GetTrigger(contexts.game())) {}

std::unique_ptr<ecs::Collector<GameEntity>> SetLeaderIdSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::CrowdLeader().Added()});
}

bool SetLeaderIdSystem::Filter(GameEntity* entity) {
    return entity->isCrowdLeader();
}

void SetLeaderIdSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* leader : entities) {
        leader->AddLeaderId(_conter++);
        leader->AddFollowersCounter(0);
    }
}

}  // namespace crowd
