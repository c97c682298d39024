#pragma once

#include <exception>
#include <map>
#include <string>
#include <vector>

#include "game/shell/scenes/SceneLoadService.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "platform/routines/RoutineHandle.h"

namespace engine {
class SceneManager;
}

namespace routines {
class Scheduler;
}

namespace signals {
class SignalBus;
}

namespace crowd {

// Changes the loaded scene configuration. A change fires SceneChangeSignal with State true, waits its
// delay, unloads the current configuration's files (last first; progress 0 to 0.5), loads the new
// one's in list order (progress to 1, or 0 to 1 for the first change), makes its first main file the
// active scene and fires SceneChangeSignal with State false. Progress goes out as
// LoadingSceneProgressSignal. One change at a time: a request while one is under way is refused with
// an error line. A change that fails after it began is logged, leaves the loading screen up and the
// controller free for the next request. The signal records are reused for every fire.
class SceneController {
public:
    using SceneData = crowd::SceneData;
    using SceneFile = crowd::SceneFile;

    // Raises std::invalid_argument when two configurations share a name or one has no main file.
    SceneController(signals::SignalBus& signalBus, const std::vector<SceneData>& sceneData,
                    routines::Scheduler& scheduler, engine::SceneManager& scenes);
    SceneController(const SceneController&) = delete;
    SceneController& operator=(const SceneController&) = delete;
    ~SceneController();

    // Raises InvalidOperationError, after SceneChangeSignal true, when a later change cannot make the
    // loading scene active first.
    void LoadSceneWithDelay(const std::string& sceneName, float timeout);
    void LoadScene(const std::string& sceneName);

    // The configuration loaded or being loaded; empty until the first change.
    const std::string& LoadedScene() const { return _currentScene; }

private:
    void OnLoadStarted();
    void SetLoadingSceneAsActive();
    routines::Routine _LoadRoutine(std::string sceneName, float delay);
    void LoadSceneWithDelayInternal(const std::string& sceneName);
    void LoadFiles(const std::string& sceneName, SceneLoadService::ProgressHandler onProgress);
    void OnLoadInProgress(float value);
    void OnUnloadInProgress(float value);
    void OnLoadCompleted();
    void OnLoadFailed(const std::exception& error);

    std::map<std::string, std::vector<SceneFile>> _sceneData;
    SceneChangeSignal _sceneChangeEvent;
    LoadingSceneProgressSignal _loadingSceneProgressEvent;
    signals::SignalBus& _signalBus;
    routines::Scheduler& _scheduler;
    engine::SceneManager& _scenes;
    SceneLoadService _sceneLoadService;
    routines::RoutineHandle _delayRoutine;
    std::string _currentScene;
    bool _isLoading = false;
};

}  // namespace crowd
