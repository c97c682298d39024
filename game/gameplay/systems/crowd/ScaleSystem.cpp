#include "game/gameplay/systems/crowd/ScaleSystem.h"

#include "platform/engine/Transform.h"

namespace crowd {

ScaleSystem::ScaleSystem(Contexts& contexts) : ReactiveSystem(GetTrigger(contexts.game())) {}

std::unique_ptr<ecs::Collector<GameEntity>> ScaleSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::Scale().Added(), GameMatcher::Transform().Added()});
}

bool ScaleSystem::Filter(GameEntity* entity) {
    return entity->hasScale() && entity->hasTransform();
}

void ScaleSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->transform()->Value->localScale(entity->scale()->Value);
}

}  // namespace crowd
