#pragma once

#include "game/shell/settings/Settings.h"
#include "platform/di/Installer.h"

namespace engine {
class Engine;
}

namespace input {
class InputManager;
}

namespace routines {
class Scheduler;
}

namespace sdk {
class Analytics;
class PlacementAdvertising;
}  // namespace sdk

namespace crowd {

// The platform objects that the host owns and steps, handed to the containers.
struct Platform {
    engine::Engine& engine;
    input::InputManager& input;
    routines::Scheduler& scheduler;
    sdk::PlacementAdvertising& advertising;
    sdk::Analytics& analytics;
};

// The application's container: every settings record as the one instance of its type (the pool
// settings under the id "charPool", the scene configurations as one list), the one signal bus, the
// platform objects, the services read from the engine, the bot names, the player's profile and its
// signal handlers, the scene controllers (the start hook asks for the game scene), the store page,
// and the player's input: the input service over player 0 of the input manager and the controller
// that turns its buttons into the action signals (a per-frame hook, bound before anything else that
// ticks). The settings and the platform objects must outlive the container.
class ApplicationInstaller final : public di::Installer {
public:
    ApplicationInstaller(SettingsAsset& settings, Platform platform)
        : _settings(settings), _platform(platform) {}

    void InstallBindings(di::Container& container) override;

private:
    void BindInput(di::Container& container);
    void BindScenes(di::Container& container);
    void BindProfile(di::Container& container);

    SettingsAsset& _settings;
    Platform _platform;
};

}  // namespace crowd
