/*
 * Drives lists of engine scene operations as coroutines, with one shared routine body for loading
 * and unloading. The public calls differ in the operation they pass in and in the handle they
 * store, so a load and an unload can run side by side while two loads cannot. Progress, completion
 * and failure reach the caller through the handlers given with the request.
 */
#include "game/shell/scenes/SceneLoadService.h"

#include "game/shell/logging/LogManager.h"
#include "game/shell/scenes/InvalidOperationError.h"
#include "platform/engine/SceneManager.h"
#include "platform/routines/Scheduler.h"

namespace crowd {
namespace {

ILog& Log() {
    static ILog& log = LogManager::GetLogger("SceneLoadService");
    return log;
}

}  // namespace

SceneLoadService::SceneLoadService(routines::Scheduler& scheduler, engine::SceneManager& scenes)
    : _scheduler(scheduler),
      _scenes(scenes),
      _loadSceneFunc([&scenes](const std::string& name) { return scenes.LoadSceneAsync(name); }),
      _unloadSceneFunc([&scenes](const std::string& name) { return scenes.UnloadSceneAsync(name); }) {}

// Run may use this object and the scene manager after a suspension, so both routines are cancelled
// before the members go away.
SceneLoadService::~SceneLoadService() {
    _scheduler.Cancel(_loadingRoutineHandle);
    _scheduler.Cancel(_unloadingRoutineHandle);
}

void SceneLoadService::LoadScenes(std::vector<std::string> scenes, ProgressHandler onProgressChanged,
                                  CompletionHandler onCompleted, std::string activeScene,
                                  FailureHandler onFailed) {
    if (IsLoading()) {
        Log().Err("Scene load is in progress");
        return;
    }
    _loadingRoutineHandle =
        _scheduler.Run(Run(std::move(scenes), _loadSceneFunc, std::move(onProgressChanged),
                           std::move(onCompleted), std::move(activeScene), std::move(onFailed)));
}

void SceneLoadService::UnloadScenes(std::vector<std::string> scenes, ProgressHandler onProgressChanged,
                                    CompletionHandler onCompleted, FailureHandler onFailed) {
    if (IsUnloading()) {
        Log().Err("Scene unloading is in progress");
        return;
    }
    _unloadingRoutineHandle =
        _scheduler.Run(Run(std::move(scenes), _unloadSceneFunc, std::move(onProgressChanged),
                           std::move(onCompleted), {}, std::move(onFailed)));
}

bool SceneLoadService::IsLoading() const {
    return _scheduler.IsRunning(_loadingRoutineHandle);
}

bool SceneLoadService::IsUnloading() const {
    return _scheduler.IsRunning(_unloadingRoutineHandle);
}

// The parameters are taken by value because the coroutine frame must own them across frames; the
// caller's arguments may be gone by the next resumption.
routines::Routine SceneLoadService::Run(std::vector<std::string> scenes, SceneOperation operation,
                                        ProgressHandler onProgressChanged, CompletionHandler onCompleted,
                                        std::string activeScene, FailureHandler onFailed) {
    const auto report = [&onProgressChanged](float value) {
        if (onProgressChanged)
            onProgressChanged(value);
    };
    // Every scene weighs the same whatever its size, and a skipped one keeps its share. An empty
    // list passes the loop by and goes on to the steps after it.
    const float share = 1.0f / static_cast<float>(scenes.size());
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const std::shared_ptr<const engine::AsyncOperation> running = operation(scenes[i]);
        if (!running) {
            Log().ErrF("The engine has no operation for scene [{0}]; it is skipped", {scenes[i]});
            continue;
        }
        while (!running->isDone()) {
            // The second of four scenes at half progress gives 0.5 * 0.25 + 1 * 0.25 = 0.375.
            report(running->progress() * share + static_cast<float>(i) * share);
            co_await routines::WaitFrame();
        }
    }
    // Comes after the loop because the scene to activate may be one of those just loaded; unloads
    // pass an empty name and skip this.
    if (!activeScene.empty()) {
        try {
            SetActiveScene(activeScene);
        } catch (const InvalidOperationError& error) {
            if (!onFailed)
                throw;
            onFailed(error);
            co_return;
        }
    }
    report(1.0f);
    if (onCompleted)
        onCompleted();
}

void SceneLoadService::SetActiveScene(const std::string& name) {
    if (!_scenes.SetActiveScene(_scenes.GetSceneByName(name)))
        throw InvalidOperationError("Failed to set active scene [" + name + "]");
}

}  // namespace crowd
