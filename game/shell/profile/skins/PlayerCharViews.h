#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/shell/profile/skins/PlayerView.h"
#include "platform/engine/Component.h"

namespace crowd {

// The game scene's skin list. A skin index is a position in this list; a skin name is the name of
// the entry's object.
class PlayerCharViews final : public engine::Component {
public:
    const std::vector<PlayerView>& PlayerViews() const { return _playerViews; }
    void PlayerViews(std::vector<PlayerView> value) { _playerViews = std::move(value); }

    // Hides every skin object.
    void ResetViews();
    // The first entry whose object is named `id` exactly; nullptr when none is.
    const PlayerView* GetViewById(std::string_view id) const;
    std::vector<std::string> GetViewIds() const;

private:
    std::vector<PlayerView> _playerViews;
};

}  // namespace crowd
