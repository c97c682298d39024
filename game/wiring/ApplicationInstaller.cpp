/*
 * Fills the application's container from the settings asset and the platform objects, both held
 * through references. InstallBindings is the entry point and works in a fixed order: settings,
 * signal bus, signal declarations, platform objects, input, scenes, services, profile and rating.
 * The factories take their arguments from the container that runs them or from an engine reference
 * captured at install time, so they depend on both outliving the install call. Handlers are
 * attached by member pointer, after the bus is bound and the application's signals are declared.
 */
#include "game/wiring/ApplicationInstaller.h"

#include <memory>

#include "game/shell/input/InputController.h"
#include "game/shell/input/MappedInputService.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/SaveLoadController.h"
#include "game/shell/scenes/GameController.h"
#include "game/shell/scenes/SceneChangeController.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/services/DefaultRandomService.h"
#include "game/shell/services/FileService.h"
#include "game/shell/services/FrameTimeService.h"
#include "game/shell/services/NamesController.h"
#include "game/shell/services/RateService.h"
#include "game/shell/signals/Signals.h"
#include "game/ui/screens/LoadingSceneContext.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputManager.h"
#include "platform/routines/Scheduler.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/PlacementAdvertising.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

// The signals of the input actions, one per button action of the input service.
void DeclareActionSignals(di::Container& container) {
    // Relies on the signal bus being bound, which InstallBindings does just before the call.
    // GameInstaller takes its action signals from InputSignalsInstaller, so a line added here does
    // not reach a container filled by that installer.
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

// The application's signals: the game cycle, the match and the profile.
void DeclareApplicationSignals(di::Container& container) {
    // GameInstaller::InstallSignals declares the same twenty-one signals in the same order. A
    // signal added to one list alone is undeclared in a container filled by the other.
    container.DeclareSignal<SceneChangeSignal>();
    container.DeclareSignal<LoadingSceneProgressSignal>();
    container.DeclareSignal<LoadLocationSignal>();
    container.DeclareSignal<CircleFadeSignal>();
    container.DeclareSignal<PlayerCreatedSignal>();
    container.DeclareSignal<PlayerExistsSignal>();
    container.DeclareSignal<StartGameSignal>();
    container.DeclareSignal<AxisSignal>();
    container.DeclareSignal<OnFinalScoreSignal>();
    container.DeclareSignal<MaxScoreSignal>();
    container.DeclareSignal<GameRatedSignal>();
    container.DeclareSignal<PlayerRentedSignal>();
    container.DeclareSignal<FailedToRentSignal>();
    // Declared here and not with the action signals, although its name ends like theirs.
    container.DeclareSignal<ContinueAction>();
    container.DeclareSignal<SetPlayerSkinSignal>();
    container.DeclareSignal<SkinUnlockedSignal>();
    container.DeclareSignal<LevelUpSignal>();
    container.DeclareSignal<XpChangedSignal>();
    container.DeclareSignal<DoubleXpSignal>();
    container.DeclareSignal<XpDoubledSignal>();
    container.DeclareSignal<FailedToDoubleXpSignal>();
}

}  // namespace

// Player 0 is fetched while the bindings are made, not when the input service is first asked for,
// so the input manager has to be able to hand it out by then.
void ApplicationInstaller::BindInput(di::Container& container) {
    container.Bind<input::InputManager>().FromInstance(_platform.input);
    input::Player& player = _platform.input.GetPlayer(0);
    // Capturing a reference by reference binds to the player object itself, not to the local name,
    // so the factory may run long after BindInput has returned, as long as the input manager keeps
    // that player.
    container.Bind<IInputService>()
        .FromFactory([&player](di::Container&) { return std::make_shared<MappedInputService>(player); })
        .AsSingle();
    // Bound before the other per-frame hooks, so the actions of a frame fire before anything else runs.
    container.BindSelfAndInterfaces<InputController>()
        .FromFactory([](di::Container& owner) {
            // Both arguments are passed as the pointers that Resolve returns, while
            // SceneController's factory dereferences the bus and passes the object.
            return std::make_shared<InputController>(owner.Resolve<IInputService>(),
                                                     owner.Resolve<signals::SignalBus>());
        })
        .AsSingle();
}

// Handlers and factories name types that other steps bind, so a step that is moved has to stay
// after the bus and the declarations if it calls BindSignal.
void ApplicationInstaller::InstallBindings(di::Container& container) {
    container.Bind<Quotes>().FromInstance(_settings.Quotes);
    container.Bind<MapMarkers>().FromInstance(_settings.Markers);
    container.Bind<MapSettings>().FromInstance(_settings.MapSettings);
    // The id is part of the key: a holder has to ask for PoolSettings with the same string, as
    // MakeCharPool in GameSceneInstaller.cpp does. A changed id has to change in both places.
    container.Bind<PoolSettings>("charPool").FromInstance(_settings.CharPool);
    container.Bind<SpawnerSettings>().FromInstance(_settings.SpawnerSettings);
    container.Bind<ColorSettings>().FromInstance(_settings.ColorSettings);
    container.Bind<CrowdSettings>().FromInstance(_settings.CrowdSettings);
    container.Bind<GeneralSettings>().FromInstance(_settings.GeneralSettings);
    container.Bind<OtherSettings>().FromInstance(_settings.OtherSettings);
    container.Bind<XpSettings>().FromInstance(_settings.XpSettings);

    // Bound ahead of the declarations and of the handlers in BindScenes and BindProfile, which all
    // work on this one bus.
    container.Bind<signals::SignalBus>().AsSingle();
    DeclareActionSignals(container);
    DeclareApplicationSignals(container);
    container.Bind<routines::Scheduler>().FromInstance(_platform.scheduler);
    container.Bind<sdk::PlacementAdvertising>().FromInstance(_platform.advertising);
    container.Bind<sdk::Analytics>().FromInstance(_platform.analytics);
    // Has to stay above BindScenes: SceneChangeController is bound with its interfaces too, and
    // swapping the calls would put it ahead of InputController.
    BindInput(container);
    BindScenes(container);

    // A local name for the engine, captured by the two factories below. They refer to the engine
    // object and not to this variable, so they stay valid after the function ends while the host
    // keeps the engine.
    engine::Engine& engine = _platform.engine;
    // The clock is read from the engine when the factory runs, not at install time.
    container.Bind<ITimeService>()
        .FromFactory([&engine](di::Container&) { return std::make_shared<FrameTimeService>(engine.clock()); })
        .AsSingle();
    container.Bind<IRandomService>().To<DefaultRandomService>().AsSingle();
    container.Bind<IFileService>().To<FileService>().AsSingle();
    // Takes the random service from the container but the resources from the captured engine,
    // because this installer does not bind the resources as a type of their own. GameInstaller
    // marks the same type as eager; here it is not.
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
    BindProfile(container);
    container.Bind<RateService>()
        .FromFactory([](di::Container& owner) {
            // Passes the settings record itself, not a pointer, so OtherSettings has to be bound
            // by the time this runs; the settings block at the top of InstallBindings does that.
            return std::make_shared<RateService>(*owner.Resolve<OtherSettings>());
        })
        .AsSingle();
}

// Binds the chain behind a scene change: SceneChangeController works through SceneController,
// which drives the engine's scene manager, and the loading screen listens to the resulting
// signals.
void ApplicationInstaller::BindScenes(di::Container& container) {
    // Eager because no other binding in this installer resolves it, so it would otherwise wait for
    // a holder to ask.
    container.Bind<GameController>().AsSingle().Eager();
    container.Bind<std::vector<SceneData>>().FromInstance(_settings.SceneData);
    container.BindSelfAndInterfaces<SceneChangeController>()
        .FromFactory([](di::Container& owner) {
            // SceneController is bound further down, which works only because the factory runs
            // after the bindings are complete. Resolving it directly at this point of the install
            // would find no binding.
            return std::make_shared<SceneChangeController>(owner.Resolve<SceneController>());
        })
        .AsSingle();
    // Unlike the clock, the scene manager is fetched right here, and the factory captures a
    // reference to it.
    engine::SceneManager& scenes = _platform.engine.scenes();
    container.Bind<SceneController>()
        .FromFactory([&scenes](di::Container& owner) {
            // Resolve's results are dereferenced, so the controller gets no pointer that shares
            // ownership. The list has to be asked for as exactly std::vector<SceneData>, the type
            // it is bound under.
            return std::make_shared<SceneController>(*owner.Resolve<signals::SignalBus>(),
                                                     *owner.Resolve<std::vector<SceneData>>(),
                                                     *owner.Resolve<routines::Scheduler>(), scenes);
        })
        .AsSingle();
    // The member pointer carries the handler's class, so no instance is named here;
    // SceneChangeController is bound above.
    container.BindSignal(&SceneChangeController::OnLocationSelected);
    // The loading screen lives as long as the run; its handlers follow the scene changes.
    container.Bind<LoadingSceneContext>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<LoadingSceneContext>(*owner.Resolve<Quotes>(),
                                                         *owner.Resolve<IRandomService>());
        })
        .AsSingle();
    container.BindSignal(&LoadingSceneContext::OnSceneChangedSlot);
    container.BindSignal(&LoadingSceneContext::OnSceneLoadProgressChangedSlot);
}

// The profile keeps what the game cycle, the quests and the screens report.
void ApplicationInstaller::BindProfile(di::Container& container) {
    // The factory resolves the SaveLoadController that InstallBindings binds just before calling
    // this function.
    container.Bind<PlayerStateController>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<PlayerStateController>(owner.Resolve<SaveLoadController>());
        })
        .AsSingle();
    // These seven handlers match A2 to A8 in GameInstaller::BindSignals, in the same order. A
    // handler added to only one of the two lists leaves the profile deaf to that signal under the
    // other installer.
    container.BindSignal(&PlayerStateController::OnPlayerCreated);
    container.BindSignal(&PlayerStateController::OnMaxScore);
    container.BindSignal(&PlayerStateController::OnGameRated);
    container.BindSignal(&PlayerStateController::OnPlayerViewApplied);
    container.BindSignal(&PlayerStateController::OnSkinUnlocked);
    container.BindSignal(&PlayerStateController::OnLevelUp);
    container.BindSignal(&PlayerStateController::OnXpChanged);
}

}  // namespace crowd
