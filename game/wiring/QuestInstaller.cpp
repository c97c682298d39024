#include "game/wiring/QuestInstaller.h"

#include <memory>

#include "game/shell/profile/QuestController.h"
#include "game/shell/signals/Signals.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

void QuestInstaller::InstallBindings(di::Container& container) {
    container.DeclareSignal<QuestItemSignal>();
    container.DeclareSignal<QuestCompletedSignal>();
    engine::Resources& resources = _engine.resources();
    container.Bind<QuestController>()
        .FromFactory([&resources](di::Container& owner) {
            return std::make_shared<QuestController>(*owner.Resolve<signals::SignalBus>(),
                                                     owner.Resolve<IFileService>(), resources);
        })
        .AsSingle()
        .Eager();
}

}  // namespace crowd
