/*
 * Reacts to either Scale or Transform arriving, so the two may be added in any order; the filter
 * holds back an entity until it has both.
 */
#include "game/gameplay/systems/crowd/ScaleSystem.h"

#include "platform/engine/Transform.h"

namespace crowd {

ScaleSystem::ScaleSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::Scale().Added(), GameMatcher::Transform().Added()},
                     [](const GameEntity& entity) { return entity.hasScale() && entity.hasTransform(); }) {}

void ScaleSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->transform()->Value->localScale(entity->scale()->Value);
}

}  // namespace crowd
