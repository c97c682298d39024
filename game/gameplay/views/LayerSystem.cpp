#include "game/gameplay/views/LayerSystem.h"

#include "platform/engine/SceneObject.h"

namespace crowd {

LayerSystem::LayerSystem(Contexts& contexts) : ReactiveSystem(GetTrigger(contexts.game())) {}

std::unique_ptr<ecs::Collector<GameEntity>> LayerSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::Layer().Added(), GameMatcher::ObjectView().Added()});
}

bool LayerSystem::Filter(GameEntity* entity) {
    return entity->hasLayer() && entity->hasObjectView();
}

void LayerSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->objectView()->SceneObject->layer(entity->layer()->Layer);
}

}  // namespace crowd
