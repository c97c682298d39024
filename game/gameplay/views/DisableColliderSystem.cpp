/*
 * While StartGame is not set, switches off the collider of an entity as soon as one is added; the
 * filter reads the flag when it runs, and EnableTriggersOnStartSystem handles the opposite state.
 */
#include "game/gameplay/views/DisableColliderSystem.h"

#include "platform/engine/physics/Collider.h"

namespace crowd {

DisableColliderSystem::DisableColliderSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::Collider().Added()},
                     [&game = contexts.game()](const GameEntity& entity) {
                         return !game.isStartGame() && entity.hasCollider();
                     }) {}

void DisableColliderSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities)
        entity->collider()->Value->enabled(false);
}

}  // namespace crowd
