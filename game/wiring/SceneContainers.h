#pragma once

#include <memory>
#include <vector>

#include "game/wiring/PlatformInstaller.h"

namespace di {
class Container;
}

namespace engine {
class ComponentTypes;
class Scene;
}  // namespace engine

namespace crowd {

struct SettingsAsset;

// Registers the installers that scenes carry as components, under their class names:
// "LoadingSceneInstaller", "EcsSceneInstaller" (no fields) and "GameSceneInstaller" (its fields
// are listed in GameSceneInstaller.h).
void RegisterSceneInstallers(engine::ComponentTypes& types);

// Fills the application's container: the platform objects, the settings asset, then the game's
// own bindings. Nothing is made before the container is built.
void InstallApplication(di::Container& container, Platform platform, SettingsAsset& settings);

// The container of a scene, a child of `parent`: filled by the installer components of `scene`
// (active or not) in their order in the scene, then built; then the scene scripts and the
// injectable components (the screens' holders) of every scene of `files` are filled from it, so
// that they have what they take before they start. Raises what an installer or the build raises.
std::unique_ptr<di::Container> BuildSceneContainer(di::Container& parent, const engine::Scene& scene,
                                                   const std::vector<const engine::Scene*>& files);

}  // namespace crowd
