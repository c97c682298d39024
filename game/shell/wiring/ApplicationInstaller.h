#pragma once

#include "game/shell/wiring/Settings.h"
#include "platform/di/Installer.h"

namespace engine {
class Engine;
}

namespace crowd {

// The application's container: every settings record as the one instance of its type (the pool
// settings under the id "charPool"), the one signal bus, the services read from the engine, the bot
// names and the player's profile. The settings and the engine must outlive the container.
class ApplicationInstaller final : public di::Installer {
public:
    ApplicationInstaller(SettingsAsset& settings, engine::Engine& engine)
        : _settings(settings), _engine(engine) {}

    void InstallBindings(di::Container& container) override;

private:
    SettingsAsset& _settings;
    engine::Engine& _engine;
};

}  // namespace crowd
