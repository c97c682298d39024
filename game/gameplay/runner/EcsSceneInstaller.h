#pragma once

#include "platform/di/Installer.h"

namespace crowd {

// The simulation's part of the game scene's container: the shared Contexts, every member of the
// system list as a fresh object per request, and the runner, made eagerly with its lifecycle hooks
// and told of every scene change. The scene objects, settings and services that the members take
// come from the other bindings of the game scene and the application.
class EcsSceneInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace crowd
