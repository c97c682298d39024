#include "game/gameplay/movement/MoveSystem.h"

#include "game/shell/services/ITimeService.h"
#include "platform/engine/navigation/NavigationAgent.h"

namespace crowd {

MoveSystem::MoveSystem(Contexts& contexts, const ITimeService& timeService)
    : _group(contexts.game().GetGroup(
          GameMatcher::AllOf({GameMatcher::Move(), GameMatcher::Speed(), GameMatcher::Position(),
                              GameMatcher::Direction(), GameMatcher::NavMeshAgent()}))),
      _timeService(timeService) {}

void MoveSystem::Execute() {
    const float deltaTime = _timeService.SmoothedDeltaTime();
    for (GameEntity* entity : _group) {
        const float speed = entity->speed()->Value;
        // A character that stands (the player's leader before the first input) takes no step at all.
        if (speed == 0.0f)
            continue;
        RecordStep(*entity);
        entity->navMeshAgent()->Value->Move(engine::Normalize(entity->direction()->Value) * speed *
                                            deltaTime);
    }
}

// `Position` holds the scene object's position as read back in the last pass, so the sample is the
// distance the object covered between two steps, whatever moved it.
void MoveSystem::RecordStep(GameEntity& entity) {
    const engine::Vector3 position = entity.position()->Value;
    if (entity.hasPreviousPosition()) {
        if (!entity.hasLastDeltaMove())
            entity.AddLastDeltaMove(0.0f, 0.0f, 0.0f, 0.0f);
        const float sample = engine::SqrMagnitude(position - entity.previousPosition()->Value);
        const float older = entity.lastDeltaMove()->Val2;
        const float newer = entity.lastDeltaMove()->Val3;
        entity.ReplaceLastDeltaMove(older, newer, sample, (older + newer + sample) / 3.0f);
    }
    entity.ReplacePreviousPosition(position);
}

}  // namespace crowd
