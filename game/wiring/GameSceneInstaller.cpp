#include "game/wiring/GameSceneInstaller.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/gameplay/runner/EcsSceneInstaller.h"
#include "game/gameplay/scripts/GroundPositionMarker.h"
#include "game/gameplay/scripts/RoadPoints.h"
#include "game/gameplay/scripts/SceneScripts.h"
#include "game/gameplay/systems/crowd/UpdatePlayersNameSystem.h"
#include "game/gameplay/systems/match/MatchEnd.h"
#include "game/gameplay/systems/spawn/EntityConfigService.h"
#include "game/gameplay/views/CameraView.h"
#include "game/gameplay/views/CharPool.h"
#include "game/gameplay/views/PlayerCharViews.h"
#include "game/shell/input/GameInputController.h"
#include "game/shell/input/IInputService.h"
#include "game/shell/profile/PlayerProgressController.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/QuestEventsHandler.h"
#include "game/shell/profile/skins/PlayerViewController.h"
#include "game/shell/profile/skins/QuestRewardController.h"
#include "game/shell/scenes/GameSceneController.h"
#include "game/shell/scenes/InitGameController.h"
#include "game/shell/services/AnalyticsService.h"
#include "game/shell/services/PlacementAdsService.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "game/wiring/QuestInstaller.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/routines/Scheduler.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/PlacementAdvertising.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

// The scene's one component of type T, active or not.
template <class T>
T& FindTheOne(const engine::Scene& scene, const char* typeName) {
    std::vector<T*> found;
    scene.FindComponents(found, true);
    if (found.empty())
        throw std::logic_error(std::string("the game scene has no ") + typeName);
    return *found.front();
}

// The view on the scene's root object "Camera".
CameraView& FindCameraView(const engine::Scene& scene) {
    constexpr const char* kCameraObject = "Camera";
    engine::SceneObject* camera = scene.Find(kCameraObject);
    CameraView* view = camera ? camera->GetComponent<CameraView>() : nullptr;
    if (!view)
        throw std::logic_error(std::string("the game scene has no object \"") + kCameraObject +
                               "\" with a CameraView");
    return *view;
}

}  // namespace

// In the order of the game's wiring: the handlers of one signal run in binding order.
void GameSceneInstaller::InstallBindings(di::Container& container) {
    QuestInstaller quests(_engine);
    container.Install(quests);
    BindSceneObjects(container);
    BindServices(container);
    BindProgress(container);
    DeclareSceneSignals(container);
    BindGameCycle(container);
    BindGameInput(container);

    EcsSceneInstaller simulation;
    container.Install(simulation);
    // The scene's scripts start at the next frame; they take what they need now.
    InjectSceneScripts(_scene, container);
}

void GameSceneInstaller::BindSceneObjects(di::Container& container) {
    auto markers = std::make_shared<GroundPositionMarkers>();
    _scene.FindComponents(*markers, true);
    container.Bind<GroundPositionMarkers>().FromInstance(markers);
    container.Bind<CameraView>().FromInstance(FindCameraView(_scene));
    container.Bind<PlayerCharViews>().FromInstance(FindTheOne<PlayerCharViews>(_scene, "PlayerCharViews"));
    RoadPoints& roadPoints = FindTheOne<RoadPoints>(_scene, "RoadPoints");
    roadPoints.Init();
    container.Bind<RoadPoints>().FromInstance(roadPoints);

    engine::Engine& engine = _engine;
    container.Bind<CharPool>()
        .FromFactory([&engine](di::Container& owner) {
            return std::make_shared<CharPool>(*owner.Resolve<PoolSettings>("charPool"),
                                              *owner.Resolve<signals::SignalBus>(), engine.resources(),
                                              engine.scenes());
        })
        .AsSingle()
        .Eager();  // it makes its copies when the scene change completes
}

void GameSceneInstaller::BindServices(di::Container& container) {
    container.Bind<IAdsService>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<PlacementAdsService>(
                *owner.Resolve<OtherSettings>(), *owner.Resolve<signals::SignalBus>(),
                *owner.Resolve<sdk::PlacementAdvertising>(), *owner.Resolve<routines::Scheduler>());
        })
        .AsSingle()
        .Eager();
    container.Bind<AnalyticsService>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<AnalyticsService>(*owner.Resolve<sdk::Analytics>());
        })
        .AsSingle()
        .Eager();
    container.Bind<UpdatePlayersNameSystem>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<UpdatePlayersNameSystem>(*owner.Resolve<Contexts>(),
                                                             *owner.Resolve<PlayerStateController>());
        })
        .AsSingle()
        .Eager();
}

void GameSceneInstaller::BindProgress(di::Container& container) {
    container.Bind<QuestRewardController>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<QuestRewardController>(*owner.Resolve<PlayerCharViews>(),
                                                           *owner.Resolve<PlayerStateController>(),
                                                           *owner.Resolve<signals::SignalBus>());
        })
        .AsSingle()
        .Eager();
    container.Bind<PlayerViewController>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<PlayerViewController>(*owner.Resolve<PlayerCharViews>(),
                                                          *owner.Resolve<Contexts>());
        })
        .AsSingle()
        .Eager();
    container.Bind<EntityConfigService>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<EntityConfigService>(
                *owner.Resolve<ColorSettings>(), *owner.Resolve<PlayerStateController>(),
                *owner.Resolve<CrowdSettings>(), *owner.Resolve<PlayerCharViews>());
        })
        .AsSingle();
    container.Bind<PlayerProgressController>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<PlayerProgressController>(*owner.Resolve<signals::SignalBus>(),
                                                              *owner.Resolve<XpSettings>(),
                                                              *owner.Resolve<PlayerStateController>());
        })
        .AsSingle()
        .Eager();
    container.Bind<QuestEventsHandler>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<QuestEventsHandler>(*owner.Resolve<signals::SignalBus>());
        })
        .AsSingle()
        .Eager();
}

void GameSceneInstaller::DeclareSceneSignals(di::Container& container) {
    container.DeclareSignal<OpenCreatePlayerWindowSignal>();
    container.DeclareSignal<PlayerExistsSignal>();
    container.DeclareSignal<ResetGameSignal>();
    container.DeclareSignal<PlayerKilledSignal>();
    container.DeclareSignal<LocalPlayerKilledSignal>();
    container.DeclareSignal<TimeOutSignal>();
    container.DeclareSignal<ShowRateDialogSignal>();
    container.DeclareSignal<MatchFinishedSignal>();
    container.DeclareSignal<PlayerViewSelected>();
    container.DeclareSignal<PlayerLeaderboardPositionSignal>();
    container.DeclareSignal<GameOverSignal>();
}

// Setting matches up and starting them, and the handlers that answer the match's signals.
void GameSceneInstaller::BindGameCycle(di::Container& container) {
    container.Bind<InitGameController>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<InitGameController>(*owner.Resolve<Contexts>(),
                                                        *owner.Resolve<routines::Scheduler>());
        })
        .AsSingle()
        .Eager();
    container.BindSignal(&InitGameController::OnSceneChanged);
    container.BindSignal(&GameInputController::OnOpenCreatePlayerWindow);
    container.BindSignal(&GameInputController::OnPlayerCreated);
    container.BindSignal(&GameInputController::OnPlayerExists);
    container.Bind<GameSceneController>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<GameSceneController>(
                *owner.Resolve<signals::SignalBus>(), *owner.Resolve<PlayerStateController>(),
                *owner.Resolve<Contexts>(), *owner.Resolve<MatchEnd>(),
                *owner.Resolve<routines::Scheduler>());
        })
        .AsSingle()
        .Eager();
    container.BindSignal(&GameSceneController::OnSceneLoaded);
    container.BindSignal(&GameSceneController::OnContinueFromGameOver);
    container.BindSignal(&GameSceneController::OnPlayerKilled);
    container.BindSignal(&GameSceneController::OnSkinsOpened);
    container.BindSignal(&GameSceneController::OnSkinsClosed);
    container.BindSignal(&InitGameController::OnStartGame);
    container.BindSignal(&AnalyticsService::OnPlayerCreated);
    container.BindSignal(&AnalyticsService::OnGameStarted);
    container.BindSignal(&AnalyticsService::OnMaxScore);
    container.BindSignal(&PlayerViewController::OnPlayerViewSelected);
    container.BindSignal(&IAdsService::OnDoubleXp);
}

// Keeps the input map category of the game's phase enabled from the moment the scene is built.
void GameSceneInstaller::BindGameInput(di::Container& container) {
    container.Bind<GameInputController>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<GameInputController>(owner.Resolve<IInputService>());
        })
        .AsSingle()
        .Eager();
    container.BindSignal(&IAdsService::OnPlayerKilled);
    container.BindSignal(&IAdsService::OnMatchFinished);
    container.BindSignal(&IAdsService::OnGameStart);
    container.BindSignal(&QuestRewardController::OnQuestCompleted);
    container.BindSignal(&GameInputController::OnSceneChanged);
    container.BindSignal(&GameInputController::OnCircleFade);
    container.BindSignal(&GameInputController::OnContinueFromGameOver);
    container.BindSignal(&GameInputController::OnStartGame);
    container.BindSignal(&GameInputController::OnGameStarted);
    container.BindSignal(&GameInputController::OnTimeOut);
    container.BindSignal(&GameInputController::OnPlayerKilled);
    container.BindSignal(&GameInputController::OnShowRateDialog);
    container.BindSignal(&GameInputController::OnOpenSkins);
    container.BindSignal(&GameInputController::OnCloseSkins);
}

}  // namespace crowd
