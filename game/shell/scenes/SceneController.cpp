/*
 * Changes between named scene configurations, each a list of scene files with a main one. A
 * request is checked, announced by a signal and, after its delay, carried out by the load service:
 * the old files are unloaded, then the new ones loaded. `_isLoading` spans all of this, so one
 * change runs at a time, and both completion and failure must clear it. Progress and the end of
 * the change come back through callbacks on this object.
 */
#include "game/shell/scenes/SceneController.h"

#include <algorithm>
#include <stdexcept>

#include "game/shell/logging/LogManager.h"
#include "game/shell/scenes/InvalidOperationError.h"
#include "game/shell/scenes/SceneNameConstants.h"
#include "platform/engine/SceneManager.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

ILog& Log() {
    static ILog& log = LogManager::GetLogger("SceneController");
    return log;
}

std::vector<std::string> FileNames(const std::vector<SceneFile>& files) {
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const SceneFile& file : files)
        names.push_back(file.SceneFileName);
    return names;
}

// Dereferences the search result unchecked, which relies on the constructor having refused
// configurations without a main file.
const SceneFile& MainFile(const std::vector<SceneFile>& files) {
    return *std::find_if(files.begin(), files.end(), [](const SceneFile& file) { return file.IsMain; });
}

}  // namespace

SceneController::SceneController(signals::SignalBus& signalBus, const std::vector<SceneData>& sceneData,
                                 routines::Scheduler& scheduler, engine::SceneManager& scenes)
    : _signalBus(signalBus), _scheduler(scheduler), _scenes(scenes), _sceneLoadService(scheduler, scenes) {
    for (const SceneData& data : sceneData) {
        if (_sceneData.contains(data.SceneName))
            throw std::invalid_argument("The scene configuration \"" + data.SceneName + "\" is named twice");
        if (std::none_of(data.SceneFiles.begin(), data.SceneFiles.end(),
                         [](const SceneFile& file) { return file.IsMain; })) {
            throw std::invalid_argument("The scene configuration \"" + data.SceneName +
                                        "\" has no file marked as main");
        }
        _sceneData.emplace(data.SceneName, data.SceneFiles);
    }
}

// Stops a change that is still waiting out its delay, since the routine would go on to use this
// object.
SceneController::~SceneController() {
    _scheduler.Cancel(_delayRoutine);
}

void SceneController::LoadScene(const std::string& sceneName) {
    LoadSceneWithDelay(sceneName, 0.0f);
}

void SceneController::LoadSceneWithDelay(const std::string& sceneName, float timeout) {
    if (_isLoading) {
        Log().Err("Loading/unloading in progress");
        return;
    }
    if (!_sceneData.contains(sceneName)) {
        Log().Err("Scene name not found in config");
        return;
    }
    // Set before the start signal is fired, so a subscriber that asks for another scene in
    // response is refused.
    _isLoading = true;
    // The event keeps this name until the next accepted request; the completion signal and the
    // failure log both use it.
    _sceneChangeEvent.Name(sceneName);
    OnLoadStarted();
    // On the first load there is nothing to unload, so the loading scene need not take over as the
    // active one.
    if (!_currentScene.empty()) {
        try {
            SetLoadingSceneAsActive();
        } catch (const InvalidOperationError& error) {
            // Clears `_isLoading` before the error goes on to the caller; without this, every
            // later request would be refused.
            OnLoadFailed(error);
            throw;
        }
    }
    _delayRoutine = _scheduler.Run(_LoadRoutine(sceneName, timeout));
}

void SceneController::OnLoadStarted() {
    _sceneChangeEvent.State(true);
    _signalBus.Fire(_sceneChangeEvent);
}

void SceneController::SetLoadingSceneAsActive() {
    engine::Scene* loadingScene = _scenes.GetSceneByName(SceneNameConstants::LoadingSceneName);
    if (!_scenes.SetActiveScene(loadingScene))
        throw InvalidOperationError("Failed to set Load scene as Active before scene change");
}

// The name is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle during the wait.
routines::Routine SceneController::_LoadRoutine(std::string sceneName, float delay) {
    if (delay != 0.0f)
        co_await routines::WaitSeconds(delay);
    LoadSceneWithDelayInternal(sceneName);
}

void SceneController::LoadSceneWithDelayInternal(const std::string& sceneName) {
    // The first load has no unload phase, so its progress is reported unscaled, over the whole
    // range.
    if (_currentScene.empty()) {
        _currentScene = sceneName;
        LoadFiles(sceneName, [this](float value) { OnLoadInProgress(value); });
        return;
    }
    _sceneLoadService.UnloadScenes(
        [this] {
            // The files are unloaded in the reverse of their configured order: A, B, C go as C, B,
            // A.
            std::vector<std::string> names = FileNames(_sceneData.at(_currentScene));
            std::reverse(names.begin(), names.end());
            return names;
        }(),
        [this](float value) { OnUnloadInProgress(value); },
        [this, sceneName] {
            // The name changes only once the unload is done, so after a failed unload the old
            // configuration still counts as current. `sceneName` is captured by value because the
            // routine that owns the original may have ended by now.
            _currentScene = sceneName;
            // Loading fills the second half of the progress and unloading the first: 0.4 of the
            // unload is reported as 0.2, and 0.4 of the load as 0.7.
            LoadFiles(sceneName, [this](float value) { OnLoadInProgress(value * 0.5f + 0.5f); });
        },
        [this](const std::exception& error) { OnLoadFailed(error); });
}

// The active scene's name is chosen before anything loads.
void SceneController::LoadFiles(const std::string& sceneName, SceneLoadService::ProgressHandler onProgress) {
    const std::vector<SceneFile>& files = _sceneData.at(sceneName);
    const std::string activeScene = MainFile(files).SceneFileName;
    _sceneLoadService.LoadScenes(
        FileNames(files), std::move(onProgress), [this] { OnLoadCompleted(); }, activeScene,
        [this](const std::exception& error) { OnLoadFailed(error); });
}

void SceneController::OnLoadInProgress(float value) {
    _loadingSceneProgressEvent.Value(value);
    _signalBus.Fire(_loadingSceneProgressEvent);
}

void SceneController::OnUnloadInProgress(float value) {
    OnLoadInProgress(value * 0.5f);
}

void SceneController::OnLoadCompleted() {
    // Cleared before the signal, so a subscriber may request the next change from its handler.
    _isLoading = false;
    _sceneChangeEvent.State(false);
    _signalBus.Fire(_sceneChangeEvent);
}

// The change stops where it failed; the loading screen stays up, so the player sees that it did not
// finish, and the next request is heard.
void SceneController::OnLoadFailed(const std::exception& error) {
    _isLoading = false;
    Log().ErrF("The change to scene configuration [{0}] failed and stops here: {1}",
               {_sceneChangeEvent.Name(), error.what()});
}

}  // namespace crowd
