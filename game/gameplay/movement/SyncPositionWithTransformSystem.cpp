/*
 * Reads scene object positions back into the entities by writing the component's value directly.
 */
#include "game/gameplay/movement/SyncPositionWithTransformSystem.h"

#include "platform/engine/Transform.h"

namespace crowd {

// The entity must already have a `Position`: this system updates one but does not add it.
SyncPositionWithTransformSystem::SyncPositionWithTransformSystem(Contexts& contexts)
    : _group(contexts.game().GetGroup(GameMatcher::AllOf(
          {GameMatcher::SyncPositionWithTransform(), GameMatcher::Position(), GameMatcher::Transform()}))) {}

void SyncPositionWithTransformSystem::Execute() {
    for (GameEntity* entity : _group)
        entity->writablePosition()->Value = entity->transform()->Value->position();
}

}  // namespace crowd
