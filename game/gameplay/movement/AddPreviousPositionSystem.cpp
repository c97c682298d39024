#include "game/gameplay/movement/AddPreviousPositionSystem.h"

namespace crowd {

AddPreviousPositionSystem::AddPreviousPositionSystem(Contexts& contexts)
    : ReactiveSystem(GetTrigger(contexts.game())) {}

std::unique_ptr<ecs::Collector<GameEntity>> AddPreviousPositionSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::PreviousPositionable().Added()});
}

// Only `Position` is asked for: it is read below, and an entity without one has nothing to record.
bool AddPreviousPositionSystem::Filter(GameEntity* entity) {
    return entity->hasPosition();
}

void AddPreviousPositionSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        entity->AddPreviousPosition(entity->position()->Value);
        entity->isPreviousPositionable(false);
    }
}

}  // namespace crowd
