#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/Component.h"

namespace crowd {

// The simulation's part of the game scene's container: what EcsInstaller binds, the one end of each
// match (shared by the clock and the shell's handler of the player's death), and the runner, made
// eagerly with its lifecycle hooks and told of every scene change. The scene objects, settings and
// services that the members take come from the other bindings of the game scene and the
// application.
class EcsSceneInstaller final : public engine::Component, public di::Installer {
public:
    EcsSceneInstaller() = default;

    void InstallBindings(di::Container& container) override;
};

}  // namespace crowd
