/*
 * Puts objects that already exist into the container, so that game classes can ask for a platform
 * part by type. The container makes none of them.
 */
#include "game/wiring/PlatformInstaller.h"

#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputManager.h"
#include "platform/routines/Scheduler.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/PlacementAdvertising.h"

namespace crowd {

void PlatformInstaller::InstallBindings(di::Container& container) {
    engine::Engine& engine = _platform.engine;
    container.Bind<engine::Engine>().FromInstance(engine);
    // These three are reached through the engine but bound separately, so a class can take just
    // the part it uses.
    container.Bind<engine::SceneManager>().FromInstance(engine.scenes());
    container.Bind<engine::Resources>().FromInstance(engine.resources());
    container.Bind<engine::FrameClock>().FromInstance(engine.clock());
    container.Bind<input::InputManager>().FromInstance(_platform.input);
    // Player 0 is fetched during installation, so the input manager must be able to give it by
    // then.
    container.Bind<input::Player>().FromInstance(_platform.input.GetPlayer(0));
    container.Bind<routines::Scheduler>().FromInstance(_platform.scheduler);
    container.Bind<sdk::PlacementAdvertising>().FromInstance(_platform.advertising);
    container.Bind<sdk::Analytics>().FromInstance(_platform.analytics);
}

}  // namespace crowd
