/*
 * Copies the simulated position and rotation onto the scene object in one call, reacting to
 * changes instead of visiting the whole group in every pass.
 */
#include "game/gameplay/movement/ApplyPositionAndRotationToTransformSystem.h"

#include "platform/engine/Transform.h"

namespace crowd {

ApplyPositionAndRotationToTransformSystem::ApplyPositionAndRotationToTransformSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.game(),
          {GameMatcher::AllOf({GameMatcher::Position(), GameMatcher::Rotation(), GameMatcher::Transform()})
               .NoneOf({GameMatcher::NotPositionable()})
               .Added()},
          [](const GameEntity& entity) {
              // A component can go between collection and execution, so all three that are read
              // below are tested again. `NotPositionable` is not, so an entity flagged in between
              // is still placed.
              return entity.hasPosition() && entity.hasRotation() && entity.hasTransform();
          }) {}

void ApplyPositionAndRotationToTransformSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->transform()->Value->SetPositionAndRotation(entity->position()->Value,
                                                           entity->rotation()->Value);
}

}  // namespace crowd
