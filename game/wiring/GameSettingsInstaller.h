#pragma once

#include "platform/di/Installer.h"

namespace crowd {

struct SettingsAsset;

// The settings asset's part of the application's container: each settings record as the one
// instance of its type, the scene configurations as one list, and the character pool's settings
// under the id "charPool". The asset must outlive the container.
class GameSettingsInstaller final : public di::Installer {
public:
    explicit GameSettingsInstaller(SettingsAsset& settings) : _settings(settings) {}

    void InstallBindings(di::Container& container) override;

private:
    SettingsAsset& _settings;
};

}  // namespace crowd
