#include "game/gameplay/systems/reset/ResetStepSystem.h"

#include "platform/engine/SceneObject.h"

namespace crowd {

std::unique_ptr<ecs::Collector<GameEntity>> ResetStepSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::ResetGame().Added()});
}

void ResetStepSystem::UnlinkAndDestroy(GameEntity& entity) {
    if (entity.hasObjectView())
        entity.objectView()->SceneObject->entityLink().Unlink();
    entity.Destroy();
}

}  // namespace crowd
