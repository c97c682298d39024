#include "game/gameplay/systems/crowd/ScaleWithFollowersSystem.h"

namespace crowd {

ScaleWithFollowersSystem::ScaleWithFollowersSystem(Contexts& contexts)
    : ReactiveSystem(GetTrigger(contexts.game())) {}

std::unique_ptr<ecs::Collector<GameEntity>> ScaleWithFollowersSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::FollowersCounter().Added()});
}

bool ScaleWithFollowersSystem::Filter(GameEntity* entity) {
    return entity->hasFollowersCounter();
}

void ScaleWithFollowersSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* leader : entities) {
        const int followers = leader->followersCounter()->Value;
        if (followers < MaxFollowers)
            leader->ReplaceScale(static_cast<float>(followers) * DeltaScale + StartScale);
    }
}

}  // namespace crowd
