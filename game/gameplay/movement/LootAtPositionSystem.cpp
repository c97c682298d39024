/*
 * Works out the rotation along the line from each entity's position to its point, then drops the
 * point.
 */
#include "game/gameplay/movement/LootAtPositionSystem.h"

#include "platform/engine/Math.h"

namespace crowd {

LootAtPositionSystem::LootAtPositionSystem(Contexts& contexts)
    : _group(contexts.game().GetGroup(
          GameMatcher::AllOf({GameMatcher::Position(), GameMatcher::LookAtPosition()}))) {
    // Reserved once, so passes with up to 500 members refill the vector without allocating.
    _cache.reserve(kCacheCapacity);
}

void LootAtPositionSystem::Execute() {
    for (GameEntity* entity : _group.GetEntities(_cache)) {
        entity->ReplaceLookAt(
            engine::LookRotation(entity->lookAtPosition()->Value - entity->position()->Value));
        entity->RemoveLookAtPosition();
    }
}

}  // namespace crowd
