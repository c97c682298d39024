#include "game/gameplay/movement/AlignWithSurfaceNormalSystem.h"

#include "game/gameplay/movement/EasedTurnSystems.h"
#include "platform/engine/Math.h"

namespace crowd {

AlignWithSurfaceNormalSystem::AlignWithSurfaceNormalSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::SurfaceNormal().Added()},
                     [](const GameEntity& entity) { return entity.hasSurfaceNormal(); }) {}

// A normal consumed since it was collected is gone, and there is nothing left to align with.
// The from-to rotation is applied on the left, about the world axes, so it tilts the entity's
// current up axis onto the normal whatever the entity's heading.
void AlignWithSurfaceNormalSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        const engine::Quaternion rotation = CurrentRotation(*entity);
        const engine::Quaternion tilt =
            engine::FromToRotation(rotation * engine::kUp, entity->surfaceNormal()->Value);
        entity->ReplaceTargetRotation(tilt * rotation);
        entity->RemoveSurfaceNormal();
    }
}

}  // namespace crowd
