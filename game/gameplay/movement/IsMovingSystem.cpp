/*
 * Compares each entity's position with its recorded previous one in every pass and sets or clears
 * `Moving` by the result.
 */
#include "game/gameplay/movement/IsMovingSystem.h"

namespace crowd {

namespace {
constexpr float kMovingSquaredDistance = 0.001f;
}

IsMovingSystem::IsMovingSystem(Contexts& contexts)
    : _group(contexts.game().GetGroup(
          GameMatcher::AllOf({GameMatcher::Position(), GameMatcher::PreviousPosition()}))) {}

void IsMovingSystem::Execute() {
    for (GameEntity* entity : _group) {
        const engine::Vector3 step = entity->position()->Value - entity->previousPosition()->Value;
        entity->isMoving(engine::SqrMagnitude(step) > kMovingSquaredDistance);
    }
}

}  // namespace crowd
