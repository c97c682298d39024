#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace engine {
class AsyncOperation;
class SceneManager;
}  // namespace engine

namespace routines {
class Scheduler;
}

namespace crowd {

// Loads or unloads a list of engine scenes, one after the other, as a timed routine that looks at
// each operation once per frame. Progress is reported while an operation runs (p / n + i / n for the
// i-th of n scenes at progress p) and as exactly 1 before completion; an operation that is done at
// its first look gives no report. A scene the engine cannot load or unload is skipped with an error
// line. The routines end with the service.
class SceneLoadService {
public:
    using ProgressHandler = std::function<void(float)>;
    using CompletionHandler = std::function<void()>;
    // Hears a failure of the routine in place of the scheduler, which would otherwise get the error.
    using FailureHandler = std::function<void(const std::exception&)>;

    SceneLoadService(routines::Scheduler& scheduler, engine::SceneManager& scenes);
    SceneLoadService(const SceneLoadService&) = delete;
    SceneLoadService& operator=(const SceneLoadService&) = delete;
    ~SceneLoadService();

    // Loads the scenes additively in list order, then makes `activeScene` (unless empty) the active
    // scene; when the engine refuses, the routine fails with InvalidOperationError "Failed to set
    // active scene [<name>]" and neither the last report nor the completion comes. Ignored, with an
    // error line, while the previous load runs.
    void LoadScenes(std::vector<std::string> scenes, ProgressHandler onProgressChanged,
                    CompletionHandler onCompleted, std::string activeScene, FailureHandler onFailed = {});
    // Unloads the scenes in list order. Ignored, with an error line, while the previous unload runs.
    void UnloadScenes(std::vector<std::string> scenes, ProgressHandler onProgressChanged,
                      CompletionHandler onCompleted, FailureHandler onFailed = {});

    bool IsLoading() const;
    bool IsUnloading() const;

private:
    using SceneOperation = std::function<std::shared_ptr<const engine::AsyncOperation>(const std::string&)>;

    routines::Routine Run(std::vector<std::string> scenes, SceneOperation operation,
                          ProgressHandler onProgressChanged, CompletionHandler onCompleted,
                          std::string activeScene, FailureHandler onFailed);
    void SetActiveScene(const std::string& name);

    routines::Scheduler& _scheduler;
    engine::SceneManager& _scenes;
    routines::RoutineHandle _loadingRoutineHandle;
    routines::RoutineHandle _unloadingRoutineHandle;
    SceneOperation _loadSceneFunc;
    SceneOperation _unloadSceneFunc;
};

}  // namespace crowd
