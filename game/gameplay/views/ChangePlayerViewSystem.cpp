#include "game/gameplay/views/ChangePlayerViewSystem.h"

namespace crowd {

ChangePlayerViewSystem::ChangePlayerViewSystem(Contexts& contexts)
    : ReactiveSystem(GetTrigger(contexts.game())),
      _players(contexts.game().GetGroup(GameMatcher::Player())) {}

std::unique_ptr<ecs::Collector<GameEntity>> ChangePlayerViewSystem::GetTrigger(GameContext& context) {
    return ecs::CreateCollector(context, {GameMatcher::ChangePlayerView().Added()});
}

bool ChangePlayerViewSystem::Filter(GameEntity* entity) {
    return entity->hasChangePlayerView();
}

void ChangePlayerViewSystem::Execute(const std::vector<GameEntity*>& entities) {
    for (GameEntity* request : entities) {
        const std::string& viewId = request->changePlayerView()->ViewId;
        if (GameEntity* player = _players.GetSingleEntity()) {
            player->ReplaceResourceView(viewId);
        } else {
            Log.ErrF("No player to wear skin '{0}'; the request is dropped", {viewId});
        }
        request->Destroy();
    }
}

}  // namespace crowd
