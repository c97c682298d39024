#include "game/gameplay/movement/InitPositionSystem.h"

namespace crowd {

InitPositionSystem::InitPositionSystem(Contexts& contexts) : ReactiveSystem(GetTrigger(contexts.game())) {}

std::unique_ptr<ecs::Collector<GameEntity>> InitPositionSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::InitPosition().Added()});
}

bool InitPositionSystem::Filter(GameEntity* entity) {
    return entity->isInitPosition() && !entity->isNotPositionable() && entity->hasTransform();
}

void InitPositionSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        entity->isNotPositionable(true);
        entity->isInitPosition(false);
    }
}

}  // namespace crowd
