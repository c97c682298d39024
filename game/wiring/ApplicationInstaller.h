#pragma once

#include "game/shell/settings/Settings.h"
#include "platform/di/Installer.h"

namespace engine {
class Engine;
}

namespace input {
class InputManager;
}

namespace crowd {

// The application's container: every settings record as the one instance of its type (the pool
// settings under the id "charPool"), the one signal bus, the services read from the engine, the bot
// names, the player's profile, and the player's input: the input service over player 0 of the input
// manager and the controller that turns its buttons into the action signals (a per-frame hook, bound
// before anything else that ticks). The settings, the engine and the input manager must outlive the
// container.
class ApplicationInstaller final : public di::Installer {
public:
    ApplicationInstaller(SettingsAsset& settings, engine::Engine& engine, input::InputManager& input)
        : _settings(settings), _engine(engine), _input(input) {}

    void InstallBindings(di::Container& container) override;

private:
    void BindInput(di::Container& container);

    SettingsAsset& _settings;
    engine::Engine& _engine;
    input::InputManager& _input;
};

}  // namespace crowd
