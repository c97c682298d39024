#pragma once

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

// Binds the platform objects as instances, and the parts of the engine that the game's objects
// take: its scenes, resources and frame clock, and player 0 of the input manager. They must outlive
// the container.
class PlatformInstaller final : public di::Installer {
public:
    explicit PlatformInstaller(Platform platform) : _platform(platform) {}

    void InstallBindings(di::Container& container) override;

private:
    Platform _platform;
};

}  // namespace crowd
