#pragma once

#include "platform/di/Installer.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace crowd {

// The game scene's container, a child of the application's: the scene's own objects (the road
// points, made ready once here, the camera's view, the player's skins and the start markers), the
// character pool and the entity templates, the match's signals, the system that keeps the player's
// leader named after the profile, the controller that switches the input maps with the game's
// phases, and the simulation (EcsSceneInstaller). Last, the scene's scripts are injected, before
// they start. The scene must outlive the container.
// Raises std::logic_error when the scene lacks its road points, its camera view or its skin list.
class GameSceneInstaller final : public di::Installer {
public:
    GameSceneInstaller(engine::Scene& scene, engine::Engine& engine) : _scene(scene), _engine(engine) {}

    void InstallBindings(di::Container& container) override;

private:
    engine::Scene& _scene;
    engine::Engine& _engine;
};

}  // namespace crowd
