/*
 * Copies an entity's layer to its scene object when either part is added; the filter waits until
 * both are there, so they may come in either order.
 */
#include "game/gameplay/views/LayerSystem.h"

#include "platform/engine/SceneObject.h"

namespace crowd {

LayerSystem::LayerSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::Layer().Added(), GameMatcher::ObjectView().Added()},
                     [](const GameEntity& entity) { return entity.hasLayer() && entity.hasObjectView(); }) {}

void LayerSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->objectView()->SceneObject->layer(entity->layer()->Layer);
}

}  // namespace crowd
