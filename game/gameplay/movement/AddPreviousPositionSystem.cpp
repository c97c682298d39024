#include "game/gameplay/movement/AddPreviousPositionSystem.h"

namespace crowd {

AddPreviousPositionSystem::AddPreviousPositionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::PreviousPositionable().Added()},
                     [](const GameEntity& entity) { return entity.hasPosition(); }) {}

// Only `Position` is asked for: it is read below, and an entity without one has nothing to record.
void AddPreviousPositionSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        entity->AddPreviousPosition(entity->position()->Value);
        entity->isPreviousPositionable(false);
    }
}

}  // namespace crowd
