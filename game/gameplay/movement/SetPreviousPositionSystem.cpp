/*
 * Overwrites `PreviousPosition` with the current `Position` in every pass; an entity without a
 * `PreviousPosition` is left out, not given one.
 */
#include "game/gameplay/movement/SetPreviousPositionSystem.h"

namespace crowd {

SetPreviousPositionSystem::SetPreviousPositionSystem(Contexts& contexts)
    : _group(contexts.game().GetGroup(
          GameMatcher::AllOf({GameMatcher::PreviousPosition(), GameMatcher::Position()}))) {}

void SetPreviousPositionSystem::Execute() {
    for (GameEntity* entity : _group)
        entity->ReplacePreviousPosition(entity->position()->Value);
}

}  // namespace crowd
