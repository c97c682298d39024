#include "game/gameplay/movement/ApplyRotationToTransformSystem.h"

#include "platform/engine/Transform.h"

namespace crowd {

// `Rotation` and `Transform` are in the group as well: an `ApplyRotation` entity whose view has not
// been bound yet is passed over instead of read through a missing transform.
ApplyRotationToTransformSystem::ApplyRotationToTransformSystem(Contexts& contexts)
    : _group(contexts.game().GetGroup(GameMatcher::AllOf(
          {GameMatcher::ApplyRotation(), GameMatcher::Rotation(), GameMatcher::Transform()}))) {}

void ApplyRotationToTransformSystem::Execute() {
    for (GameEntity* entity : _group)
        entity->transform()->Value->rotation(entity->rotation()->Value);
}

}  // namespace crowd
