/*
 * Builds the game scene's container from references read out of the scene and from types bound by
 * the application's installers, such as the signal bus and PlayerStateController. ReadFields has
 * to run first; InstallBindings then checks the references, binds the scene objects, controllers
 * and screens, declares the scene's signals and attaches the handlers G1 to G29. The controllers
 * and services bound directly in InstallBindings are eager, apart from EntityConfigService,
 * because many of them work by reacting to signals and not by being asked for. The order of the
 * handler lines is behaviour, since it decides who reacts first.
 */
#include "game/wiring/GameSceneInstaller.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "game/ecs/Contexts.h"
#include "game/gameplay/scripts/GroundPositionMarker.h"
#include "game/gameplay/scripts/RoadPoints.h"
#include "game/gameplay/systems/crowd/UpdatePlayersNameSystem.h"
#include "game/gameplay/systems/spawn/EntityConfigService.h"
#include "game/gameplay/views/CameraView.h"
#include "game/gameplay/views/CharPool.h"
#include "game/shell/input/GameInputController.h"
#include "game/shell/input/IInputService.h"
#include "game/shell/profile/PlayerProgressController.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/QuestController.h"
#include "game/shell/profile/QuestEventsHandler.h"
#include "game/shell/profile/skins/PlayerCharViews.h"
#include "game/shell/profile/skins/PlayerViewController.h"
#include "game/shell/profile/skins/QuestRewardController.h"
#include "game/shell/scenes/GameSceneController.h"
#include "game/shell/scenes/InitGameController.h"
#include "game/shell/scenes/MatchEnd.h"
#include "game/shell/services/AnalyticsService.h"
#include "game/shell/services/PlacementAdsService.h"
#include "game/shell/services/RateService.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "game/ui/screens/DailyRewardContext.h"
#include "game/ui/screens/GameOverContext.h"
#include "game/ui/screens/GameUiContext.h"
#include "game/ui/screens/KilledUiContext.h"
#include "game/ui/screens/StartScreenContext.h"
#include "game/wiring/QuestInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldReader.h"
#include "platform/routines/Scheduler.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/PlacementAdvertising.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

// The pool takes its settings by their id.
std::shared_ptr<CharPool> MakeCharPool(di::Container& owner) {
    // The pointer from Resolve is dropped at the end of this line, so the reference stays valid
    // only because the container or the host keeps the engine alive. The pool needs two parts of
    // it, the resources and the scenes, and resolving the engine once serves both.
    engine::Engine& engine = *owner.Resolve<engine::Engine>();
    return std::make_shared<CharPool>(*owner.Resolve<PoolSettings>("charPool"),
                                      *owner.Resolve<signals::SignalBus>(), engine.resources(),
                                      engine.scenes());
}

}  // namespace

// Copies the scene's references into the members without judging them; CheckReferences does that
// later. The reader is given the strings, not the member names, so renaming a member leaves the
// string as it is, while a string has to match the field name in the scene's data. The markers are
// read as a list, the other three as single components.
void GameSceneInstaller::ReadFields(const engine::FieldReader& fields) {
    _posParkers = fields.ReadComponents<GroundPositionMarker>("_posParkers");
    _camView = fields.ReadComponent<CameraView>("_camView");
    _roadPoints = fields.ReadComponent<RoadPoints>("_roadPoints");
    _playerViews = fields.ReadComponent<PlayerCharViews>("_playerViews");
}

// Turns an unset reference into one std::logic_error at install time, before BindSceneObjects
// dereferences the pointers. The message covers all four references and does not tell which one
// was unset.
void GameSceneInstaller::CheckReferences() const {
    // One null entry is enough: with three markers of which the second is null, any_of stops at
    // the second and returns true. For an empty list it returns false, so a scene without markers
    // passes this test.
    const bool markerMissing =
        std::any_of(_posParkers.begin(), _posParkers.end(), [](auto* marker) { return marker == nullptr; });
    // The last three are plain null tests on what ReadFields stored, so installing without a prior
    // ReadFields also ends here if the members start out null.
    if (markerMissing || !_camView || !_roadPoints || !_playerViews)
        throw std::logic_error(
            "the game scene's installer misses a start marker, the camera view, the road points or the skin "
            "list");
}

// The handlers of one signal run in binding order.
void GameSceneInstaller::InstallBindings(di::Container& c) {
    using routines::Scheduler;
    using signals::SignalBus;
    // Comes before the first binding, so a scene with an unset reference throws while this
    // installer has not yet added anything to the container.
    CheckReferences();
    // A local that entry 1 installs; it ends with this function.
    QuestInstaller quests;
    // clang-format off
    /*  1 */ c.Install(quests);
    /* 2-5 */ BindSceneObjects(c);
    /*  6 */ c.Bind<CharPool>().FromFactory(MakeCharPool).AsSingle().Eager();
    /*  7 */ c.Bind<IAdsService>()
                 .To<PlacementAdsService, OtherSettings, SignalBus, sdk::PlacementAdvertising, Scheduler>()
                 .AsSingle().Eager();
    /*  8 */ c.Bind<AnalyticsService>().To<AnalyticsService, sdk::Analytics>().AsSingle().Eager();
    /*  9 */ c.Bind<UpdatePlayersNameSystem>()
                 .To<UpdatePlayersNameSystem, Contexts, PlayerStateController>().AsSingle().Eager();
    /* 10 */ c.Bind<QuestRewardController>()
                 .To<QuestRewardController, PlayerCharViews, PlayerStateController, SignalBus>()
                 .AsSingle().Eager();
    /* 11 */ c.Bind<PlayerViewController>()
                 .To<PlayerViewController, PlayerCharViews, Contexts>().AsSingle().Eager();
    /* 12 */ c.Bind<EntityConfigService>()
                 .To<EntityConfigService, ColorSettings, PlayerStateController, CrowdSettings,
                     PlayerCharViews>()
                 .AsSingle();
    /* 13 */ c.Bind<PlayerProgressController>()
                 .To<PlayerProgressController, SignalBus, XpSettings, PlayerStateController>()
                 .AsSingle().Eager();
    /* 14 */ c.Bind<QuestEventsHandler>().To<QuestEventsHandler, SignalBus>().AsSingle().Eager();
    /* 15-19 */ BindScreens(c);
    /* 20 */ DeclareSceneSignals(c);
    /* 21 */ c.Bind<InitGameController>()
                 .To<InitGameController, Contexts, Scheduler>().AsSingle().Eager();
    /* 22 */ c.BindSignal(&InitGameController::OnSceneChanged);             // G1
             // G2 to G4 name GameInputController although entry 25 binds it only later: a handler
             // line needs the class by the time the signal is fired, not at this point. Moving
             // these three down to the other GameInputController lines would change their place
             // among the handlers of a shared signal.
             c.BindSignal(&GameInputController::OnOpenCreatePlayerWindow);  // G2
             c.BindSignal(&GameInputController::OnPlayerCreated);           // G3
             c.BindSignal(&GameInputController::OnPlayerExists);            // G4
    /* 23 */ c.Bind<GameSceneController>()
                 .To<GameSceneController, SignalBus, PlayerStateController, Contexts, MatchEnd, Scheduler>()
                 .AsSingle().Eager();
    /* 24 */ c.BindSignal(&GameSceneController::OnSceneLoaded);             // G5
             // GameInputController has a handler of the same name at G22. Where both take the same
             // signal, this one runs first, so the scene controller acts before the input side
             // does.
             c.BindSignal(&GameSceneController::OnContinueFromGameOver);    // G6
             // Three classes have an OnPlayerKilled handler: GameSceneController here, IAdsService
             // at G16 and GameInputController at G26. For a signal they share, that is also the
             // order in which they run.
             c.BindSignal(&GameSceneController::OnPlayerKilled);            // G7
             c.BindSignal(&GameSceneController::OnSkinsOpened);             // G8
             c.BindSignal(&GameSceneController::OnSkinsClosed);             // G9
             // Stands ahead of the OnStartGame handler of GameInputController at G23, so for a
             // shared signal the match setup comes before the input reaction.
             c.BindSignal(&InitGameController::OnStartGame);                // G10
             // The profile's own OnPlayerCreated and OnMaxScore are bound in the application's
             // container and run before the handlers of this one, so analytics comes after the
             // profile has taken the same event.
             c.BindSignal(&AnalyticsService::OnPlayerCreated);              // G11
             c.BindSignal(&AnalyticsService::OnGameStarted);                // G12
             c.BindSignal(&AnalyticsService::OnMaxScore);                   // G13
             c.BindSignal(&PlayerViewController::OnPlayerViewSelected);     // G14
             // The member pointer goes through the interface, which is the type entry 7 binds.
             // Naming PlacementAdsService here would ask for a type that has no binding of its own
             // in this installer.
             c.BindSignal(&IAdsService::OnDoubleXp);                        // G15
    /* 25 */ c.Bind<GameInputController>().To<GameInputController, IInputService>().AsSingle().Eager();
    /* 26 */ c.BindSignal(&IAdsService::OnPlayerKilled);                    // G16
             // This line and the next use the interface for the same reason as G15. A different
             // ads service can replace the one in entry 7 without a change to the handler lines.
             c.BindSignal(&IAdsService::OnMatchFinished);                   // G17
             c.BindSignal(&IAdsService::OnGameStart);                       // G18
             // QuestRewardController is built at entry 10 from the skin list, the profile and the
             // bus, so a completed quest can lead to a skin without the quest code knowing about
             // skins.
             c.BindSignal(&QuestRewardController::OnQuestCompleted);        // G19
             // G20 to G29 are the remaining ten handlers of GameInputController, after the three
             // at G2 to G4. This one follows InitGameController::OnSceneChanged at G1, so for a
             // shared signal the game is initialised first.
             c.BindSignal(&GameInputController::OnSceneChanged);            // G20
             c.BindSignal(&GameInputController::OnCircleFade);              // G21
             c.BindSignal(&GameInputController::OnContinueFromGameOver);    // G22
             c.BindSignal(&GameInputController::OnStartGame);               // G23
             c.BindSignal(&GameInputController::OnGameStarted);             // G24
             c.BindSignal(&GameInputController::OnTimeOut);                 // G25
             c.BindSignal(&GameInputController::OnPlayerKilled);            // G26
             c.BindSignal(&GameInputController::OnShowRateDialog);          // G27
             c.BindSignal(&GameInputController::OnOpenSkins);               // G28
             c.BindSignal(&GameInputController::OnCloseSkins);              // G29
    // clang-format on
}

// Dereferences the stored pointers without testing them, so CheckReferences has to have passed.
// The objects are the ones found in the scene; nothing is constructed here.
void GameSceneInstaller::BindSceneObjects(di::Container& c) {
    // clang-format off
    /* 2 */ c.Bind<GroundPositionMarkers>().FromInstance(_posParkers);
    /* 3 */ c.Bind<CameraView>().FromInstance(*_camView);
    /* 4 */ c.Bind<PlayerCharViews>().FromInstance(*_playerViews);
    /* 5 */ _roadPoints->Init();
            // Bound only after the Init call above, so every holder that resolves the road points
            // finds them already initialised.
            c.Bind<RoadPoints>().FromInstance(*_roadPoints);
    // clang-format on
}

// The screens' view models, a new one for every holder that asks.
void GameSceneInstaller::BindScreens(di::Container& c) {
    using routines::Scheduler;
    using signals::SignalBus;
    // clang-format off
    /* 15 */ c.Bind<StartScreenContext>()
                 .To<StartScreenContext, PlayerStateController, SignalBus, RateService, PlayerCharViews,
                     QuestController, PlayerProgressController, Scheduler>()
                 .AsPerRequest();
    /* 16 */ c.Bind<GameUiContext>().To<GameUiContext, SignalBus, Contexts, GeneralSettings>().AsPerRequest();
    /* 17 */ c.Bind<GameOverContext>()
                 .To<GameOverContext, Contexts, SignalBus, GeneralSettings, PlayerStateController,
                     RateService,
                     PlayerProgressController, Scheduler>()
                 .AsPerRequest();
    /* 18 */ c.Bind<KilledUiContext>().To<KilledUiContext, Contexts, SignalBus, Scheduler>().AsPerRequest();
    /* 19 */ c.Bind<DailyRewardContext>()
                 .To<DailyRewardContext, PlayerStateController, SignalBus, Scheduler, engine::FrameClock,
                     engine::Resources>()
                 .AsPerRequest();
    // clang-format on
}

// Runs as step 20, ahead of G1 to G29, so these signals exist before the first handler of this
// installer is attached. Signals such as StartGameSignal or MaxScoreSignal are not repeated here,
// because the application's installers declare them. A new signal used only within the match
// belongs in this list.
void GameSceneInstaller::DeclareSceneSignals(di::Container& c) {
    c.DeclareSignal<OpenCreatePlayerWindowSignal>();
    c.DeclareSignal<PlayerExistsSignal>();  // the application declares it too
    c.DeclareSignal<ResetGameSignal>();
    c.DeclareSignal<PlayerKilledSignal>();
    c.DeclareSignal<LocalPlayerKilledSignal>();
    c.DeclareSignal<TimeOutSignal>();
    c.DeclareSignal<ShowRateDialogSignal>();
    c.DeclareSignal<MatchFinishedSignal>();
    c.DeclareSignal<PlayerViewSelected>();
    c.DeclareSignal<PlayerLeaderboardPositionSignal>();
    c.DeclareSignal<GameOverSignal>();
}

}  // namespace crowd
