/*
 * Assembles the reset from nine systems, added in the order in which their steps must run. The
 * steps share no data directly: they work on the same Game context, pool and skin views, so the
 * order is what keeps the old match apart from the new one.
 */
#include "game/gameplay/systems/reset/ResetGameFeature.h"

#include <memory>

#include "game/gameplay/systems/reset/DestroyCameraSystem.h"
#include "game/gameplay/systems/reset/DestroyGroupSystem.h"
#include "game/gameplay/systems/reset/InitGameSystem.h"
#include "game/gameplay/systems/reset/RemoveResetGameEntitySystem.h"
#include "game/gameplay/systems/reset/ResetPlayerViewsSystem.h"
#include "game/gameplay/systems/reset/ResetPoolSystem.h"
#include "game/gameplay/systems/reset/SpawnInitialPeopleSystem.h"

namespace crowd {

ResetGameFeature::ResetGameFeature(Contexts& contexts, CharPool& pool, const SpawnerSettings& spawnerSettings,
                                   const RoadPoints& roadPoints, const GroundPositionMarkers& markers,
                                   EntityConfigService& configService, const GeneralSettings& generalSettings,
                                   NamesController& namesController, PlayerCharViews& playerViews) {
    Add(std::make_shared<DestroyPeopleSystem>(contexts));
    Add(std::make_shared<DestroyFollowersSystem>(contexts));
    Add(std::make_shared<DestroyPlayerSystem>(contexts));
    Add(std::make_shared<DestroyCameraSystem>(contexts));
    // The pool and the skins are reset after the old entities have let go of their scene objects
    // and before new characters are created.
    Add(std::make_shared<ResetPoolSystem>(contexts, pool));
    Add(std::make_shared<ResetPlayerViewsSystem>(contexts, playerViews));
    // Creation has to follow the destroying steps, which pick their entities by group: a
    // pedestrian or leader created earlier would be destroyed with the old ones.
    Add(std::make_shared<SpawnInitialPeopleSystem>(contexts, spawnerSettings, roadPoints, configService));
    Add(std::make_shared<InitGameSystem>(contexts, markers, configService, generalSettings, namesController));
    Add(std::make_shared<RemoveResetGameEntitySystem>(contexts));
}

}  // namespace crowd
