#include "game/gameplay/movement/RotateWithSpeedSystem.h"

#include "game/gameplay/movement/EasedTurnSystems.h"
#include "game/shell/services/ITimeService.h"
#include "platform/engine/Math.h"

namespace crowd {

RotateWithSpeedSystem::RotateWithSpeedSystem(Contexts& contexts, const ITimeService& timeService)
    : _group(contexts.game().GetGroup(GameMatcher::RotateWithSpeed())), _timeService(timeService) {}

// The step is applied on the right, so it turns about the entity's own axes rather than the world's.
void RotateWithSpeedSystem::Execute() {
    const float deltaTime = _timeService.DeltaTime();
    for (GameEntity* entity : _group)
        entity->ReplaceRotation(CurrentRotation(*entity) *
                                engine::Euler(entity->rotateWithSpeed()->Speed * deltaTime));
}

}  // namespace crowd
