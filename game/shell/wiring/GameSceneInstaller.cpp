/*
 * Fills the game scene's container in three stages: components already in the scene, services made
 * by factories, then signals and the simulation's own bindings. The scene components are looked up
 * at once, so a missing one stops the installation here. The factories run later and take their
 * dependencies from the container passed to them.
 */
#include "game/shell/wiring/GameSceneInstaller.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/gameplay/runner/EcsSceneInstaller.h"
#include "game/gameplay/systems/EntityConfigService.h"
#include "game/gameplay/systems/GroundPositionMarker.h"
#include "game/gameplay/systems/RoadPoints.h"
#include "game/gameplay/systems/UpdatePlayersNameSystem.h"
#include "game/gameplay/views/CharPool.h"
#include "game/gameplay/views/PlayerCharViews.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/signals/Signals.h"
#include "game/shell/wiring/Settings.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

// The scene's one component of type T, active or not.
template <class T>
T& FindTheOne(const engine::Scene& scene, const char* typeName) {
    // With several matches the first one found is used and the rest are ignored.
    std::vector<T*> found;
    scene.FindComponents(found, true);
    if (found.empty())
        throw std::logic_error(std::string("the game scene has no ") + typeName);
    return *found.front();
}

}  // namespace

void GameSceneInstaller::InstallBindings(di::Container& container) {
    RoadPoints& roadPoints = FindTheOne<RoadPoints>(_scene, "RoadPoints");
    // Initialised before it is bound, so whoever resolves it gets prepared points.
    roadPoints.Init();
    container.Bind<RoadPoints>().FromInstance(roadPoints);
    container.Bind<PlayerCharViews>().FromInstance(FindTheOne<PlayerCharViews>(_scene, "PlayerCharViews"));
    auto markers = std::make_shared<GroundPositionMarkers>();
    // Unlike the two components above, markers are optional: a scene without them binds an empty
    // collection.
    _scene.FindComponents(*markers, true);
    container.Bind<GroundPositionMarkers>().FromInstance(markers);

    // The local reference lets the factory capture the engine itself instead of `this`, so it does
    // not depend on this installer still existing when it runs.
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
            // Results of Resolve are dereferenced unchecked, so these types must be resolvable by
            // the time the factory runs.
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

    // A local object that ends with this function, so nothing it binds may keep a reference to it.
    EcsSceneInstaller simulation;
    container.Install(simulation);
}

}  // namespace crowd
