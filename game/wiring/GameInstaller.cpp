/*
 * Binds the application's controllers, services and signals by listing types instead of writing
 * factories. In each To<...>, the first type is the class to build and the rest are what it takes,
 * in constructor order. InstallBindings records the types first, then has InstallSignals bind the
 * bus and declare the signals, and last has BindSignals attach the handlers. The settings, the
 * scene configurations, the scheduler and the engine objects named as dependencies are not bound
 * here and have to come from other installers.
 */
#include "game/wiring/GameInstaller.h"

#include <vector>

#include "game/shell/input/InputController.h"
#include "game/shell/input/MappedInputService.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/SaveLoadController.h"
#include "game/shell/scenes/GameController.h"
#include "game/shell/scenes/SceneChangeController.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/services/DefaultRandomService.h"
#include "game/shell/services/EventAudioService.h"
#include "game/shell/services/FileService.h"
#include "game/shell/services/FrameTimeService.h"
#include "game/shell/services/NamesController.h"
#include "game/shell/services/RateService.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "game/ui/screens/CircleFadeContext.h"
#include "game/wiring/InputSignalsInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputManager.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

// The entry numbers give the binding order, not the order of construction: entry 2 names
// SceneController, which entry 4 binds, and entry 5 needs the file service of entry 9. As an
// example of reading an entry, number 4 builds SceneController from the bus, the scene list, the
// scheduler and the scene manager, the same four arguments that the factory in
// ApplicationInstaller passes. Entry 14 alone is per request, so each holder gets its own fade
// view model.
void GameInstaller::InstallBindings(di::Container& c) {
    using signals::SignalBus;
    using SceneConfigurations = std::vector<SceneData>;
    using routines::Scheduler;
    // clang-format off
    /*  1 */ c.Bind<GameController>().AsSingle().Eager();
    /*  2 */ c.BindSelfAndInterfaces<SceneChangeController>()
                 .To<SceneChangeController, SceneController>().AsSingle();
    /*  3 */ c.BindSelfAndInterfaces<PlayerStateController>()
                 .To<PlayerStateController, SaveLoadController>().AsSingle();
    /*  4 */ c.Bind<SceneController>()
                 .To<SceneController, SignalBus, SceneConfigurations, Scheduler, engine::SceneManager>()
                 .AsSingle();
    /*  5 */ c.Bind<SaveLoadController>().To<SaveLoadController, IFileService>().AsSingle();
    /*  6 */ c.BindSelfAndInterfaces<InputController>()
                 .To<InputController, IInputService, SignalBus>().AsSingle();
    /*  7 */ c.Bind<NamesController>()
                 .To<NamesController, IRandomService, engine::Resources>().AsSingle().Eager();
    /*  8 */ c.Bind<IInputService>().To<MappedInputService, input::Player>().AsSingle();
    /*  9 */ c.Bind<IFileService>().To<FileService>().AsSingle();
    /* 10 */ c.Bind<ITimeService>().To<FrameTimeService, engine::FrameClock>().AsSingle();
    /* 11 */ c.Bind<IAudioService>().To<EventAudioService>().AsSingle();
    /* 12 */ c.Bind<IRandomService>().To<DefaultRandomService>().AsSingle();
    /* 13 */ c.Bind<RateService>().To<RateService, OtherSettings>().AsSingle();
    /* 14 */ c.Bind<CircleFadeContext>().To<CircleFadeContext, SignalBus>().AsPerRequest();
    // clang-format on
    InstallSignals(c);
    // Comes after InstallSignals, since the handlers attach to the bus bound there and to the
    // signals it declares.
    BindSignals(c);
}

// Binds the bus before anything is declared on it, then adds the input actions and the
// application's own signals.
void GameInstaller::InstallSignals(di::Container& c) {
    c.Bind<signals::SignalBus>().AsSingle();
    // A local object that ends with this function, so Install has to be done with it when the call
    // returns.
    InputSignalsInstaller inputSignals;
    c.Install(inputSignals);
    // The same list, in the same order, stands in DeclareApplicationSignals in
    // ApplicationInstaller.cpp; a signal added to one is unknown to the other.
    c.DeclareSignal<SceneChangeSignal>();
    c.DeclareSignal<LoadingSceneProgressSignal>();
    c.DeclareSignal<LoadLocationSignal>();
    c.DeclareSignal<CircleFadeSignal>();
    c.DeclareSignal<PlayerCreatedSignal>();
    // GameSceneInstaller declares this signal as well, for the game scene's container.
    c.DeclareSignal<PlayerExistsSignal>();
    c.DeclareSignal<StartGameSignal>();
    c.DeclareSignal<AxisSignal>();
    c.DeclareSignal<OnFinalScoreSignal>();
    c.DeclareSignal<MaxScoreSignal>();
    c.DeclareSignal<GameRatedSignal>();
    c.DeclareSignal<PlayerRentedSignal>();
    c.DeclareSignal<FailedToRentSignal>();
    // Declared with the application's signals; ApplicationInstaller also keeps it apart from the
    // button actions.
    c.DeclareSignal<ContinueAction>();
    c.DeclareSignal<SetPlayerSkinSignal>();
    c.DeclareSignal<SkinUnlockedSignal>();
    c.DeclareSignal<LevelUpSignal>();
    c.DeclareSignal<XpChangedSignal>();
    c.DeclareSignal<DoubleXpSignal>();
    c.DeclareSignal<XpDoubledSignal>();
    c.DeclareSignal<FailedToDoubleXpSignal>();
}

// The handlers run in binding order, before those of the scene containers.
void GameInstaller::BindSignals(di::Container& c) {
    /* A1 */ c.BindSignal(&SceneChangeController::OnLocationSelected);
    /* A2 */ c.BindSignal(&PlayerStateController::OnPlayerCreated);
    /* A3 */ c.BindSignal(&PlayerStateController::OnMaxScore);
    /* A4 */ c.BindSignal(&PlayerStateController::OnGameRated);
    /* A5 */ c.BindSignal(&PlayerStateController::OnPlayerViewApplied);
    /* A6 */ c.BindSignal(&PlayerStateController::OnSkinUnlocked);
    /* A7 */ c.BindSignal(&PlayerStateController::OnLevelUp);
    /* A8 */ c.BindSignal(&PlayerStateController::OnXpChanged);
}

}  // namespace crowd
