/*
 * Answers a request entity by rebuilding the list of allowed skins and dealing it out to the bots
 * in group order. Several requests in one batch lead to a single dealing, after which all of them
 * are destroyed.
 */
#include "game/gameplay/systems/crowd/UpdateBotViewsSystem.h"

#include "game/shell/services/IRandomService.h"

namespace crowd {

UpdateBotViewsSystem::UpdateBotViewsSystem(Contexts& contexts, IRandomService& randomService)
    : ReactiveSystem(contexts.game(), {GameMatcher::UpdateBotViews().Added()},
                     [](const GameEntity& entity) { return entity.isUpdateBotViews(); }),
      _bots(contexts.game().GetGroup(GameMatcher::Bot())),
      _player(contexts.game().GetGroup(GameMatcher::Player())),
      _randomService(randomService) {
    _skins.reserve(CharViewTypeNames.size());
}

void UpdateBotViewsSystem::Execute(const std::vector<GameEntity*>& entities) {
    // A player's leader whose skin is not known (yet) leaves every skin to the bots.
    const GameEntity* player = _player.GetSingleEntity();
    // Tested before the loop so that the player's skin is read only when it exists.
    const bool excludes = player != nullptr && player->hasViewType();
    _skins.clear();
    for (std::size_t value = 0; value < CharViewTypeNames.size(); ++value) {
        const auto skin = static_cast<CharViewType>(value);
        if (!excludes || skin != player->viewType()->Value)
            _skins.push_back(skin);
    }

    const int count = static_cast<int>(_skins.size());
    // Only the start is random. With skins 0, 2 and 3 allowed and a start of 2, three bots get 3,
    // 0 and 2. The list must not be empty, as the modulo divides by its size.
    int next = _randomService.Range(0, count);
    for (GameEntity* bot : _bots)
        bot->ReplaceViewType(_skins[static_cast<std::size_t>(next++ % count)]);
    for (GameEntity* request : entities)
        request->Destroy();
}

}  // namespace crowd
