#pragma once

#include "platform/di/Installer.h"

namespace crowd {

// The quests of the game scene: their two signals and the quest store, made with the container.
class QuestInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace crowd
