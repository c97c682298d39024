#pragma once

#include "platform/di/Installer.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace crowd {

// The game scene's container, a child of the application's: the quests (QuestInstaller), the scene's
// own objects (the start markers, the camera's view, the player's skins, the road points, made ready
// once here), the character pool, advertising and analytics, the system that keeps the player's
// leader named after the profile, skin unlocks and previews, the entity templates, experience, the
// converted-people report, the scene's signals, the game cycle, the controller that switches the
// input maps with the game's phases, and the simulation (EcsSceneInstaller). Last, the scene's
// scripts are injected, before they start. The scene must outlive the container.
// Raises std::logic_error when the scene lacks its road points, its camera view or its skin list.
class GameSceneInstaller final : public di::Installer {
public:
    GameSceneInstaller(engine::Scene& scene, engine::Engine& engine) : _scene(scene), _engine(engine) {}

    void InstallBindings(di::Container& container) override;

private:
    void BindSceneObjects(di::Container& container);
    static void BindServices(di::Container& container);
    static void BindProgress(di::Container& container);
    static void DeclareSceneSignals(di::Container& container);
    static void BindGameCycle(di::Container& container);
    static void BindGameInput(di::Container& container);

    engine::Scene& _scene;
    engine::Engine& _engine;
};

}  // namespace crowd
