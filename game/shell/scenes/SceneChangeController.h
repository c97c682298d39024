#pragma once

#include <memory>

#include "platform/di/Hooks.h"

namespace crowd {

class SceneController;
struct LoadLocationSignal;

// Loads the game's scene configuration when the application starts, one second after it starts, and
// changes to the configuration that LoadLocationSignal names.
class SceneChangeController final : public di::IInitializable {
public:
    explicit SceneChangeController(std::shared_ptr<SceneController> sceneController)
        : _sceneController(std::move(sceneController)) {}

    void Initialize() override;
    void OnLocationSelected(const LoadLocationSignal& signal);

private:
    std::shared_ptr<SceneController> _sceneController;
};

}  // namespace crowd
