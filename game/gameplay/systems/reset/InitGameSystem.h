#pragma once

#include <string_view>
#include <vector>

#include "game/gameplay/scripts/GroundPositionMarker.h"
#include "game/gameplay/systems/reset/ResetStepSystem.h"
#include "game/shell/settings/Settings.h"

namespace engine {
class Transform;
}

namespace crowd {

class EntityConfigService;
class NamesController;

// Step 8 of the reset: the player's leader at the "playerPos" marker, the camera, and the bots,
// bot i at marker "botPos<i>" with a random name, the common skin and crowd layer 14 + i.
class InitGameSystem final : public ResetStepSystem {
public:
    // Raises std::invalid_argument when a marker that a match of `PlayerCount` crowds needs is
    // missing, so that a broken scene stops the start instead of a later reset.
    InitGameSystem(Contexts& contexts, const GroundPositionMarkers& markers,
                   EntityConfigService& configService, const GeneralSettings& generalSettings,
                   NamesController& namesController);

protected:
    void Execute(const std::vector<GameEntity*>& entities) override;

private:
    static constexpr int kFirstBotLayer = 14;

    // The transform of the first marker tagged `tag`; nullptr when none is.
    engine::Transform* FindMarker(std::string_view tag) const;
    engine::Transform& RequireMarker(std::string_view tag) const;

    const GroundPositionMarkers& _markers;
    engine::Transform& _playerPos;
    int _botCount;
    EntityConfigService& _configService;
    Contexts& _contexts;
    NamesController& _namesController;
};

}  // namespace crowd
