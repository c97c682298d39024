#pragma once

#include "platform/di/Installer.h"

namespace engine {
class Engine;
}

namespace crowd {

// The quests of the game scene: their two signals and the quest store, made with the container.
class QuestInstaller final : public di::Installer {
public:
    explicit QuestInstaller(engine::Engine& engine) : _engine(engine) {}

    void InstallBindings(di::Container& container) override;

private:
    engine::Engine& _engine;
};

}  // namespace crowd
