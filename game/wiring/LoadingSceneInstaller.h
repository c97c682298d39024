#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/Component.h"

namespace crowd {

// The loading scene's container, alive for the whole run: the loading screen's view model, told of
// every scene change and of its progress.
class LoadingSceneInstaller final : public engine::Component, public di::Installer {
public:
    LoadingSceneInstaller() = default;

    void InstallBindings(di::Container& container) override;
};

}  // namespace crowd
