#include "game/gameplay/views/DisableColliderSystem.h"

#include "platform/engine/physics/Collider.h"

namespace crowd {

DisableColliderSystem::DisableColliderSystem(Contexts& contexts)
    : ReactiveSystem(GetTrigger(contexts.game())), _game(contexts.game()) {}

std::unique_ptr<ecs::Collector<GameEntity>> DisableColliderSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::Collider().Added()});
}

bool DisableColliderSystem::Filter(GameEntity* entity) {
    return !_game.isStartGame() && entity->hasCollider();
}

void DisableColliderSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->collider()->Value->enabled(false);
}

}  // namespace crowd
