/*
 * Handles skin requests, which are entities of their own, by passing the requested name to the
 * player as its `ResourceView`. Showing the skin is left to whatever reacts to that component.
 */
#include "game/gameplay/views/ChangePlayerViewSystem.h"

namespace crowd {

ChangePlayerViewSystem::ChangePlayerViewSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game(), {GameMatcher::ChangePlayerView().Added()},
                     [](const GameEntity& entity) { return entity.hasChangePlayerView(); }),
      _players(contexts.game().GetGroup(GameMatcher::Player())) {}

void ChangePlayerViewSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* request : entities) {
        const std::string& viewId = request->changePlayerView()->ViewId;
        if (GameEntity* player = _players.GetSingleEntity()) {
            player->ReplaceResourceView(viewId);
        } else {
            Log.ErrF("No player to wear skin '{0}'; the request is dropped", {viewId});
        }
        // Comes last because `viewId` refers to a string inside the request's own component.
        request->Destroy();
    }
}

}  // namespace crowd
