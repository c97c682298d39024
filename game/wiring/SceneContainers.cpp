/*
 * Builds the game's containers in two levels. The application container is filled by three fixed
 * installers, while a scene's container is a child filled by whatever installer components the
 * scene carries. The names registered here let scene data create those components, so registration
 * has to come before such scenes load.
 */
#include "game/wiring/SceneContainers.h"

#include "game/gameplay/runner/EcsSceneInstaller.h"
#include "game/gameplay/scripts/SceneScripts.h"
#include "game/wiring/GameInstaller.h"
#include "game/wiring/GameSceneInstaller.h"
#include "game/wiring/GameSettingsInstaller.h"
#include "game/wiring/LoadingSceneInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/Injectable.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Scene.h"

namespace crowd {

void RegisterSceneInstallers(engine::ComponentTypes& types) {
    types.Register<LoadingSceneInstaller>("LoadingSceneInstaller");
    types.Register<EcsSceneInstaller>("EcsSceneInstaller");
    types.Register<GameSceneInstaller>("GameSceneInstaller",
                                       [](GameSceneInstaller& installer, const engine::FieldReader& fields) {
                                           installer.ReadFields(fields);
                                       });
}

void InstallApplication(di::Container& container, Platform platform, SettingsAsset& settings) {
    // The installers are locals that end with this call; what the first two bind belongs to the
    // platform and the settings asset, not to them.
    PlatformInstaller platformBindings(platform);
    GameSettingsInstaller settingsBindings(settings);
    GameInstaller gameBindings;
    container.Install(platformBindings);
    container.Install(settingsBindings);
    container.Install(gameBindings);
}

std::unique_ptr<di::Container> BuildSceneContainer(di::Container& parent, const engine::Scene& scene,
                                                   const std::vector<const engine::Scene*>& files) {
    auto container = std::make_unique<di::Container>(parent);
    std::vector<di::Installer*> installers;
    scene.FindComponents(installers, true);
    for (di::Installer* installer : installers)
        container->Install(*installer);
    // Injection below draws on the finished container, so every installer has to run before this
    // and no injection may move above it.
    container->Build();
    std::vector<di::IInjectable*> injectables;
    for (const engine::Scene* file : files) {
        InjectSceneScripts(*file, *container);
        // The vector is reused between scenes; emptying it keeps components of the previous scene
        // from being injected again.
        injectables.clear();
        file->FindComponents(injectables, true);
        for (di::IInjectable* injectable : injectables)
            injectable->InjectFrom(*container);
    }
    return container;
}

}  // namespace crowd
