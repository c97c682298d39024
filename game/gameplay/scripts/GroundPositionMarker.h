#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace crowd {

// A start spot of the game scene, known by its tag: "playerPos" for the player's leader, "botPos"
// followed by the bot's index in decimal ("botPos0", "botPos10") for the bots.
class GroundPositionMarker final : public engine::Component {
public:
    std::string PosTag;
};

// The game scene's markers, in scene order.
using GroundPositionMarkers = std::vector<GroundPositionMarker*>;

}  // namespace crowd
