#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/LayerMatrix.h"
#include "platform/engine/Scene.h"

namespace engine {

class Resources;

// A scene load or unload that completes over several frames.
class AsyncOperation {
public:
    // 0 when requested, 1 when done.
    float progress() const { return _progress; }
    bool isDone() const { return _done; }

private:
    friend class SceneManager;
    float _progress = 0.0f;
    bool _done = false;
};

// The loaded scenes, from scene files "scenes/<name>.json" of the assets folder (format in
// SceneFileReader.h). Scenes load additively, next to those already loaded. A load reads and
// checks the whole file when it is requested (bad data raises DataError at once); the scene joins
// the loaded scenes and its objects wake up on the operation's last step. An unload destroys the
// scene's objects (OnDisable, OnDestroy) on its last step.
class SceneManager {
public:
    using SceneListener = std::function<void(Scene&)>;

    // Frames an operation takes: its progress is k / kOperationSteps after its k-th step.
    static constexpr int kOperationSteps = 2;

    explicit SceneManager(Resources& resources);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    // Unloads every scene at once, last loaded first, and drops the operations under way.
    void UnloadAll();

    // nullptr, with a console error line, when there is no such scene file or the scene is loaded
    // or loading already.
    std::shared_ptr<const AsyncOperation> LoadSceneAsync(std::string_view name);
    // nullptr when the scene is not loaded or is unloading already.
    std::shared_ptr<const AsyncOperation> UnloadSceneAsync(std::string_view name);
    // Loads at once (the scene the engine opens first); raises DataError when it cannot.
    Scene& LoadScene(std::string_view name);
    // A new empty scene, loaded at once, for objects made by code; raises std::invalid_argument
    // when a scene of that name is loaded.
    Scene& CreateScene(std::string_view name);

    // Called at the last step of an asynchronous load, once the scene has joined the loaded scenes
    // and its objects have woken; and at the last step of an asynchronous unload, before the scene's
    // objects are destroyed. The owner of a scene's own objects (its container) makes and drops them
    // here. An exception a listener raises becomes a console error line. One listener each; an
    // empty function removes it.
    void OnSceneLoaded(SceneListener listener) { _sceneLoaded = std::move(listener); }
    void OnSceneUnloading(SceneListener listener) { _sceneUnloading = std::move(listener); }

    // A loaded scene by name; nullptr when none.
    Scene* GetSceneByName(std::string_view name) const;
    std::size_t sceneCount() const { return _scenes.size(); }
    Scene& scene(std::size_t index) const { return *_scenes.at(index); }

    // Where new objects go. The first loaded scene is active until another is made active; when
    // the active scene unloads, the first remaining one takes over.
    Scene* activeScene() const { return _active; }
    // False (and nothing changes) when `scene` is not a loaded scene.
    bool SetActiveScene(Scene* scene);

    // The layer matrix of the last loaded scene that carries one (all layers meet before).
    const LayerMatrix& layerMatrix() const { return _layerMatrix; }

    // Frame steps, called by the engine loop.
    void StepOperations();
    void StartPending();
    void UpdateAll();
    void DestroyPending();

private:
    struct Operation;

    bool IsBusy(std::string_view name) const;
    void Finish(Operation& operation);
    void Add(std::unique_ptr<Scene> scene, const std::optional<LayerMatrix>& layerMatrix);
    void Remove(Scene& scene);
    static void Notify(const SceneListener& listener, Scene& scene, const char* what);

    Resources& _resources;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::unique_ptr<Operation>> _operations;
    Scene* _active = nullptr;
    LayerMatrix _layerMatrix;
    SceneListener _sceneLoaded;
    SceneListener _sceneUnloading;
};

}  // namespace engine
