#include "game/gameplay/movement/RemoveForceLookAtSystem.h"

namespace crowd {

RemoveForceLookAtSystem::RemoveForceLookAtSystem(Contexts& contexts)
    : ReactiveSystem(GetTrigger(contexts.game())) {}

std::unique_ptr<ecs::Collector<GameEntity>> RemoveForceLookAtSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::LookAt().Removed()});
}

bool RemoveForceLookAtSystem::Filter(GameEntity* entity) {
    return entity->isForceLookAt();
}

void RemoveForceLookAtSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->isForceLookAt(false);
}

}  // namespace crowd
