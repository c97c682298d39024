/*
 * Turns a selected skin index into a request entity that carries the skin's object name. The index
 * is checked against the list first, as the signal's value is used to index it.
 */
#include "game/shell/profile/skins/PlayerViewController.h"

#include "game/ecs/Contexts.h"
#include "game/shell/logging/LogManager.h"
#include "game/shell/profile/skins/PlayerCharViews.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/SceneObject.h"

namespace crowd {
namespace {

ILog& Log() {
    static ILog& log = LogManager::GetLogger("PlayerViewController");
    return log;
}

}  // namespace

PlayerViewController::PlayerViewController(PlayerCharViews& playerViews, Contexts& contexts)
    : _gameContext(contexts.game()), _playerViews(playerViews) {}

void PlayerViewController::OnPlayerViewSelected(const PlayerViewSelected& signal) {
    const auto& views = _playerViews.PlayerViews();
    int skin = signal.ViewIndex;
    if (skin < 0 || static_cast<std::size_t>(skin) >= views.size()) {
        Log().ErrF("Skin {0} is outside the skin list of {1}; skin 0 is shown", {skin, views.size()});
        skin = 0;
        // Skin 0 is a fallback only when the list has entries: index 5 of 3 skins requests skin 0,
        // while any index into an empty list is logged and requests nothing.
        if (views.empty())
            return;
    }
    _gameContext.CreateEntity()->AddChangePlayerView(views[static_cast<std::size_t>(skin)].Object->name());
}

}  // namespace crowd
