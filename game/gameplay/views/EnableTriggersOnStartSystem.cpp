/*
 * While StartGame is set, a collected entity that has a collider makes Execute switch on the whole
 * collider group.
 */
#include "game/gameplay/views/EnableTriggersOnStartSystem.h"

#include "platform/engine/physics/Collider.h"

namespace crowd {

EnableTriggersOnStartSystem::EnableTriggersOnStartSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::StartGame().Added(), GameMatcher::Collider().Added()},
                     [&game = contexts.game()](const GameEntity& entity) {
                         return game.isStartGame() && entity.hasCollider();
                     }),
      _colliders(contexts.game().GetGroup(GameMatcher::Collider())) {}

void EnableTriggersOnStartSystem::Execute(const std::vector<GameEntity*>& /*entities*/) {
    // The argument is ignored on purpose of reach: the group also holds colliders that
    // DisableColliderSystem switched off earlier.
    for (GameEntity* entity : _colliders)
        entity->collider()->Value->enabled(true);
}

}  // namespace crowd
