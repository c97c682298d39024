#include "game/gameplay/movement/ForceLookAtSystem.h"

#include "platform/engine/Transform.h"

namespace crowd {

// `Rotation` is in the group as well: an entity that has none has nothing to press on its object.
ForceLookAtSystem::ForceLookAtSystem(Contexts& contexts)
    : _group(contexts.game().GetGroup(GameMatcher::AllOf(
          {GameMatcher::ForceLookAt(), GameMatcher::Transform(), GameMatcher::Rotation()}))) {}

void ForceLookAtSystem::Execute() {
    for (GameEntity* entity : _group)
        entity->transform()->Value->rotation(entity->rotation()->Value);
}

}  // namespace crowd
