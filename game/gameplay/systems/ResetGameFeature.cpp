/*
 * Builds the match reset as a fixed list of smaller systems, handing each one the contexts and
 * just the services it takes. The order of the Add calls is the order of the list: the destroying
 * systems, then the pool and the player views, then the systems that set up the new match.
 */
#include "game/gameplay/systems/ResetGameFeature.h"

#include <memory>

#include "game/gameplay/systems/DestroyCameraSystem.h"
#include "game/gameplay/systems/DestroyGroupSystem.h"
#include "game/gameplay/systems/InitGameSystem.h"
#include "game/gameplay/systems/RemoveResetGameEntitySystem.h"
#include "game/gameplay/systems/ResetPlayerViewsSystem.h"
#include "game/gameplay/systems/ResetPoolSystem.h"
#include "game/gameplay/systems/SpawnInitialPeopleSystem.h"

namespace crowd {

ResetGameFeature::ResetGameFeature(Contexts& contexts, CharPool& pool, const SpawnerSettings& spawnerSettings,
                                   const RoadPoints& roadPoints, const GroundPositionMarkers& markers,
                                   EntityConfigService& configService, const GeneralSettings& generalSettings,
                                   NamesController& namesController, PlayerCharViews& playerViews) {
    Add(std::make_shared<DestroyPeopleSystem>(contexts));
    Add(std::make_shared<DestroyFollowersSystem>(contexts));
    Add(std::make_shared<DestroyPlayerSystem>(contexts));
    Add(std::make_shared<DestroyCameraSystem>(contexts));
    Add(std::make_shared<ResetPoolSystem>(contexts, pool));
    Add(std::make_shared<ResetPlayerViewsSystem>(contexts, playerViews));
    Add(std::make_shared<SpawnInitialPeopleSystem>(contexts, spawnerSettings, roadPoints, configService));
    Add(std::make_shared<InitGameSystem>(contexts, markers, configService, generalSettings, namesController));
    // Stays last: it destroys the request entities, and the members above must still find them
    // alive.
    Add(std::make_shared<RemoveResetGameEntitySystem>(contexts));
}

}  // namespace crowd
