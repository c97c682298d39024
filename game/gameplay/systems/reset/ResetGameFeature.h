#pragma once

#include "game/ecs/Contexts.h"
#include "game/ecs/Feature.h"
#include "game/gameplay/scripts/GroundPositionMarker.h"
#include "game/shell/settings/Settings.h"

namespace crowd {

class CharPool;
class EntityConfigService;
class NamesController;
class PlayerCharViews;
class RoadPoints;

// The match reset, answering `ResetGame` requests inside the running system list: destroy the
// pedestrians, followers, leaders and camera of the last match; hide the pooled characters and the
// skins; create the first pedestrians, then the player's leader, the camera and the bots; destroy
// the requests. The new entities get their views, leader ids and follower counts in the passes
// that follow.
class ResetGameFeature final : public Feature {
public:
    ResetGameFeature(Contexts& contexts, CharPool& pool, const SpawnerSettings& spawnerSettings,
                     const RoadPoints& roadPoints, const GroundPositionMarkers& markers,
                     EntityConfigService& configService, const GeneralSettings& generalSettings,
                     NamesController& namesController, PlayerCharViews& playerViews);
};

}  // namespace crowd
