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
#include "game/gameplay/systems/spawn/EntityConfigService.h"
#include "game/gameplay/views/CameraView.h"
#include "game/gameplay/views/CharPool.h"
#include "game/gameplay/views/PlayerCharViews.h"
#include "game/shell/input/GameInputController.h"
#include "game/shell/input/IInputService.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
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

// Keeps the input map category of the game's phase enabled from the moment the scene is built.
void BindGameInput(di::Container& container) {
    container.DeclareSignal<CircleFadeSignal>();
    container.DeclareSignal<OpenCreatePlayerWindowSignal>();
    container.DeclareSignal<PlayerCreatedSignal>();
    container.DeclareSignal<PlayerExistsSignal>();
    container.DeclareSignal<StartGameSignal>();
    container.DeclareSignal<ShowRateDialogSignal>();
    container.DeclareSignal<ContinueAction>();
    container.Bind<GameInputController>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<GameInputController>(owner.Resolve<IInputService>());
        })
        .AsSingle()
        .Eager();
    container.BindSignal(&GameInputController::OnSceneChanged);
    container.BindSignal(&GameInputController::OnCircleFade);
    container.BindSignal(&GameInputController::OnOpenCreatePlayerWindow);
    container.BindSignal(&GameInputController::OnPlayerCreated);
    container.BindSignal(&GameInputController::OnPlayerExists);
    container.BindSignal(&GameInputController::OnStartGame);
    container.BindSignal(&GameInputController::OnGameStarted);
    container.BindSignal(&GameInputController::OnTimeOut);
    container.BindSignal(&GameInputController::OnPlayerKilled);
    container.BindSignal(&GameInputController::OnShowRateDialog);
    container.BindSignal(&GameInputController::OnContinueFromGameOver);
    container.BindSignal(&GameInputController::OnOpenSkins);
    container.BindSignal(&GameInputController::OnCloseSkins);
}

}  // namespace

void GameSceneInstaller::InstallBindings(di::Container& container) {
    RoadPoints& roadPoints = FindTheOne<RoadPoints>(_scene, "RoadPoints");
    roadPoints.Init();
    container.Bind<RoadPoints>().FromInstance(roadPoints);
    container.Bind<CameraView>().FromInstance(FindCameraView(_scene));
    container.Bind<PlayerCharViews>().FromInstance(FindTheOne<PlayerCharViews>(_scene, "PlayerCharViews"));
    auto markers = std::make_shared<GroundPositionMarkers>();
    _scene.FindComponents(*markers, true);
    container.Bind<GroundPositionMarkers>().FromInstance(markers);

    engine::Engine& engine = _engine;
    container.Bind<CharPool>()
        .FromFactory([&engine](di::Container& owner) {
            return std::make_shared<CharPool>(*owner.Resolve<PoolSettings>("charPool"),
                                              *owner.Resolve<signals::SignalBus>(), engine.resources(),
                                              engine.scenes());
        })
        .AsSingle()
        .Eager();  // it makes its copies when the scene change completes
    container.Bind<EntityConfigService>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<EntityConfigService>(
                *owner.Resolve<ColorSettings>(), *owner.Resolve<PlayerStateController>(),
                *owner.Resolve<CrowdSettings>(), *owner.Resolve<PlayerCharViews>());
        })
        .AsSingle();
    container.Bind<UpdatePlayersNameSystem>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<UpdatePlayersNameSystem>(*owner.Resolve<Contexts>(),
                                                             *owner.Resolve<PlayerStateController>());
        })
        .AsSingle()
        .Eager();

    container.DeclareSignal<PlayerKilledSignal>();
    container.DeclareSignal<LocalPlayerKilledSignal>();
    container.DeclareSignal<TimeOutSignal>();
    container.DeclareSignal<OnFinalScoreSignal>();
    BindGameInput(container);

    EcsSceneInstaller simulation;
    container.Install(simulation);
    // The scene's scripts start at the next frame; they take what they need now.
    InjectSceneScripts(_scene, container);
}

}  // namespace crowd
