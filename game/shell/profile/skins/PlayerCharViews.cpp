/*
 * Looks up and hides the entries of the scene's skin list, using each object's own name as the
 * key. Every entry must therefore have an object, as none of the loops tests for null.
 */
#include "game/shell/profile/skins/PlayerCharViews.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"

namespace crowd {

void PlayerCharViews::ResetViews() {
    for (const PlayerView& view : _playerViews)
        view.Object->SetActive(false);
}

const PlayerView* PlayerCharViews::GetViewById(std::string_view id) const {
    const auto found = std::find_if(_playerViews.begin(), _playerViews.end(),
                                    [id](const PlayerView& view) { return view.Object->name() == id; });
    // Points into the list itself, so replacing the list through PlayerViews invalidates it.
    return found == _playerViews.end() ? nullptr : &*found;
}

std::vector<std::string> PlayerCharViews::GetViewIds() const {
    std::vector<std::string> ids;
    ids.reserve(_playerViews.size());
    for (const PlayerView& view : _playerViews)
        ids.push_back(view.Object->name());
    return ids;
}

}  // namespace crowd
