/*
 * Forwards the start-up load and later location requests to SceneController with the same delay. A
 * request made while a change is in progress is refused there, not queued.
 */
#include "game/shell/scenes/SceneChangeController.h"

#include "game/shell/scenes/SceneController.h"
#include "game/shell/scenes/SceneNameConstants.h"
#include "game/shell/signals/Signals.h"

namespace crowd {
namespace {

constexpr float kChangeDelaySeconds = 1.0f;

}  // namespace

void SceneChangeController::Initialize() {
    _sceneController->LoadSceneWithDelay(SceneNameConstants::GameSceneName, kChangeDelaySeconds);
}

void SceneChangeController::OnLocationSelected(const LoadLocationSignal& signal) {
    _sceneController->LoadSceneWithDelay(signal.LocationName, kChangeDelaySeconds);
}

}  // namespace crowd
