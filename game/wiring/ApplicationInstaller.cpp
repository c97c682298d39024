#include "game/wiring/ApplicationInstaller.h"

#include <memory>

#include "game/shell/input/InputController.h"
#include "game/shell/input/MappedInputService.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/SaveLoadController.h"
#include "game/shell/services/DefaultRandomService.h"
#include "game/shell/services/FileService.h"
#include "game/shell/services/FrameTimeService.h"
#include "game/shell/services/NamesController.h"
#include "game/shell/signals/Signals.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputManager.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

// The signals of the input actions, one per button action of the input service.
void DeclareActionSignals(di::Container& container) {
    container.DeclareSignal<StartGameAction>();
    container.DeclareSignal<StartBiggerAction>();
    container.DeclareSignal<RateGameAction>();
    container.DeclareSignal<OpenSkinsAction>();
    container.DeclareSignal<ApplySelectedSkinAction>();
    container.DeclareSignal<CloseSkinsAction>();
    container.DeclareSignal<RentPlayerAction>();
    container.DeclareSignal<SetNameAction>();
    container.DeclareSignal<ContinueFromTimeoutAction>();
    container.DeclareSignal<ContinueFromKilledAction>();
    container.DeclareSignal<DoubleContinueAction>();
    container.DeclareSignal<RateNowAction>();
    container.DeclareSignal<RateLaterAction>();
}

}  // namespace

void ApplicationInstaller::BindInput(di::Container& container) {
    container.Bind<input::InputManager>().FromInstance(_input);
    input::Player& player = _input.GetPlayer(0);
    container.Bind<IInputService>()
        .FromFactory([&player](di::Container&) { return std::make_shared<MappedInputService>(player); })
        .AsSingle();
    // Bound before the other per-frame hooks, so the actions of a frame fire before anything else runs.
    container.BindSelfAndInterfaces<InputController>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<InputController>(owner.Resolve<IInputService>(),
                                                     owner.Resolve<signals::SignalBus>());
        })
        .AsSingle();
}

void ApplicationInstaller::InstallBindings(di::Container& container) {
    container.Bind<Quotes>().FromInstance(_settings.Quotes);
    container.Bind<MapMarkers>().FromInstance(_settings.Markers);
    container.Bind<MapSettings>().FromInstance(_settings.MapSettings);
    container.Bind<PoolSettings>("charPool").FromInstance(_settings.CharPool);
    container.Bind<SpawnerSettings>().FromInstance(_settings.SpawnerSettings);
    container.Bind<ColorSettings>().FromInstance(_settings.ColorSettings);
    container.Bind<CrowdSettings>().FromInstance(_settings.CrowdSettings);
    container.Bind<GeneralSettings>().FromInstance(_settings.GeneralSettings);
    container.Bind<OtherSettings>().FromInstance(_settings.OtherSettings);
    container.Bind<XpSettings>().FromInstance(_settings.XpSettings);

    container.Bind<signals::SignalBus>().AsSingle();
    container.Bind<routines::Scheduler>().AsSingle();  // stepped by the host in the engine's routine phase
    container.DeclareSignal<SceneChangeSignal>();
    DeclareActionSignals(container);
    BindInput(container);

    engine::Engine& engine = _engine;
    container.Bind<ITimeService>()
        .FromFactory([&engine](di::Container&) { return std::make_shared<FrameTimeService>(engine.clock()); })
        .AsSingle();
    container.Bind<IRandomService>().To<DefaultRandomService>().AsSingle();
    container.Bind<IFileService>().To<FileService>().AsSingle();
    container.Bind<NamesController>()
        .FromFactory([&engine](di::Container& owner) {
            return std::make_shared<NamesController>(owner.Resolve<IRandomService>(), engine.resources());
        })
        .AsSingle();
    container.Bind<SaveLoadController>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<SaveLoadController>(owner.Resolve<IFileService>());
        })
        .AsSingle();
    container.Bind<PlayerStateController>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<PlayerStateController>(owner.Resolve<SaveLoadController>());
        })
        .AsSingle();
}

}  // namespace crowd
