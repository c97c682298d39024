/*
 * Registers the shared Contexts and, through the system list macro, a binding for each simulation
 * system.
 */
#include "game/gameplay/runner/EcsInstaller.h"

#include <memory>
#include <tuple>

#include "game/gameplay/runner/GameSystemList.h"
#include "game/gameplay/scripts/RoadPoints.h"
#include "game/gameplay/systems/spawn/EntityConfigService.h"
#include "game/gameplay/views/CharPool.h"
#include "game/shell/profile/skins/PlayerCharViews.h"
#include "game/shell/scenes/MatchEnd.h"
#include "game/shell/services/NamesController.h"
#include "game/shell/signals/Signals.h"
#include "platform/di/Container.h"

namespace crowd {

void EcsInstaller::InstallBindings(di::Container& container) {
    container.Bind<Contexts>().FromInstance(Contexts::sharedInstance());
// Whatever a list entry names after its system becomes a further template argument of `To`. An
// entry needs at least one such name: without it the comma after `System` would be left dangling
// and not compile.
#define CROWD_BIND_SYSTEM(System, ...) container.Bind<System>().To<System, __VA_ARGS__>().AsPerRequest();
    CROWD_GAME_SYSTEMS(CROWD_BIND_SYSTEM)
#undef CROWD_BIND_SYSTEM
}

}  // namespace crowd
