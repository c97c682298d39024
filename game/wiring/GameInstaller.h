#pragma once

#include "platform/di/Installer.h"

namespace crowd {

// The application's container, alive for the whole run: the game cycle's controllers, the
// player's profile and its persistence, the scene controller (whose start hook asks for the game
// scene), the player's input (the input service over player 0 and the controller that turns its
// buttons into the action signals each frame), the services, the bot names, the store rating and
// the transition overlay's view model; then the signal bus with the input action signals and the
// application's signals, and last the profile's handlers. The platform objects and the settings
// come from the other installers of the container (PlatformInstaller, GameSettingsInstaller).
class GameInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;

private:
    static void InstallSignals(di::Container& container);
    static void BindSignals(di::Container& container);
};

}  // namespace crowd
