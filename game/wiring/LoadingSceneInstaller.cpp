/*
 * Binds one shared loading view model and connects two of its slots to signals.
 */
#include "game/wiring/LoadingSceneInstaller.h"

#include "game/shell/services/IRandomService.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "game/ui/screens/LoadingSceneContext.h"
#include "platform/di/Container.h"

namespace crowd {

void LoadingSceneInstaller::InstallBindings(di::Container& c) {
    // Quotes and IRandomService are what the view model is made from; neither is bound here, so
    // the parent container must supply them.
    c.Bind<LoadingSceneContext>().To<LoadingSceneContext, Quotes, IRandomService>().AsSingle();
    /* L1 */ c.BindSignal(&LoadingSceneContext::OnSceneChangedSlot);
    /* L2 */ c.BindSignal(&LoadingSceneContext::OnSceneLoadProgressChangedSlot);
}

}  // namespace crowd
