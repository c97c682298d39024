#include "game/gameplay/views/EnableTriggersOnStartSystem.h"

#include "platform/engine/physics/Collider.h"

namespace crowd {

EnableTriggersOnStartSystem::EnableTriggersOnStartSystem(Contexts& contexts)
    : ReactiveSystem(GetTrigger(contexts.game())),
      _game(contexts.game()),
      _colliders(contexts.game().GetGroup(GameMatcher::Collider())) {}

std::unique_ptr<ecs::Collector<GameEntity>> EnableTriggersOnStartSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::StartGame().Added(), GameMatcher::Collider().Added()});
}

bool EnableTriggersOnStartSystem::Filter(GameEntity* entity) {
    return _game.isStartGame() && entity->hasCollider();
}

void EnableTriggersOnStartSystem::Execute(const std::vector<GameEntity*>& /*entities*/) {
    for (GameEntity* entity : _colliders)
        entity->collider()->Value->enabled(true);
}

}  // namespace crowd
