/*
 * Fills the game scene's container: a nested installer adds its bindings first, then come the
 * match end, the runner and the runner's signal handler.
 */
#include "game/gameplay/runner/EcsSceneInstaller.h"

#include "game/ecs/Contexts.h"
#include "game/gameplay/runner/EcsGameController.h"
#include "game/gameplay/runner/EcsInstaller.h"
#include "game/shell/scenes/MatchEnd.h"
#include "game/shell/signals/Signals.h"
#include "platform/di/Container.h"

namespace crowd {

void EcsSceneInstaller::InstallBindings(di::Container& c) {
    EcsInstaller ecs;
    /* 1 */ c.Install(ecs);
    c.Bind<MatchEnd>()
        .FromFactory([](di::Container& owner) {
            // Contexts is looked up when the factory runs, not while the bindings are being
            // installed.
            return std::make_shared<MatchEnd>(owner.Resolve<Contexts>()->game());
        })
        .AsSingle();
    /* 2 */ c.BindSelfAndInterfaces<EcsGameController>().To<EcsGameController, Contexts>().AsSingle().Eager();
    /* E1 */ c.BindSignal(&EcsGameController::OnSceneLoaded);
}

}  // namespace crowd
