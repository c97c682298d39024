/*
 * Declares the two quest signals and binds one shared controller that takes the signal bus, the
 * file service and the resources.
 */
#include "game/wiring/QuestInstaller.h"

#include "game/shell/profile/QuestController.h"
#include "game/shell/services/IFileService.h"
#include "game/shell/signals/Signals.h"
#include "platform/di/Container.h"
#include "platform/engine/Resources.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

void QuestInstaller::InstallBindings(di::Container& c) {
    c.DeclareSignal<QuestItemSignal>();
    c.DeclareSignal<QuestCompletedSignal>();
    // Eager makes the controller exist even if no other object ever asks for it.
    c.Bind<QuestController>()
        .To<QuestController, signals::SignalBus, IFileService, engine::Resources>()
        .AsSingle()
        .Eager();
}

}  // namespace crowd
