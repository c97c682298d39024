/*
 * Owns the loaded scenes and moves them in and out, at once or over several frames. An
 * asynchronous load builds its scene when requested and parks it in an operation; StepOperations
 * counts frames and Finish hands the scene to Add. LoadScene and CreateScene go straight to Add,
 * and scenes leave through Remove. Scene and operation names share one check, so a name is not
 * loaded twice.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/Console.h"
#include "platform/engine/DataError.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFileReader.h"

namespace engine {

// Work under way for one scene. The handle is shared with the requester, so it stays readable
// after the operation itself is dropped.
struct SceneManager::Operation {
    std::shared_ptr<AsyncOperation> handle = std::make_shared<AsyncOperation>();
    std::string name;
    int steps = 0;
    std::unique_ptr<Scene> loading;  // the scene being loaded; nullptr for an unload
    std::optional<LayerMatrix> layerMatrix;
};

namespace {

// Reads and builds the scene file; the scene is not loaded yet.
std::unique_ptr<Scene> BuildScene(Resources& resources, std::string_view name,
                                  const std::filesystem::path& path,
                                  std::optional<LayerMatrix>& layerMatrix) {
    const std::string file = path.string();
    // The parsed document is a temporary that lives to the end of this full expression, which
    // covers the whole read. The reader holds pointers into it, so the document must not be
    // destroyed earlier.
    SceneFileContent content = SceneFileReader(file, resources).ReadScene(SceneFileReader::Parse(path));
    auto scene = std::make_unique<Scene>(std::string(name));
    for (auto& root : content.roots)
        scene->Add(std::move(root));
    layerMatrix = content.layerMatrix;
    return scene;
}

}  // namespace

SceneManager::SceneManager(Resources& resources) : _resources(resources) {}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::UnloadAll() {
    // Dropped first, so no parked scene can join later. Handles still held by requesters keep
    // isDone() false.
    _operations.clear();
    // Tests the list again after each removal, since destroy calls may change it. The unloading
    // listener is not told on this path.
    while (!_scenes.empty())
        Remove(*_scenes.back());
}

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const std::filesystem::path path = _resources.PathOf("scenes", name, ".json");
    if (!std::filesystem::is_regular_file(path)) {
        Console::Error("Scene '" + std::string(name) + "' cannot be loaded: no scene file " + path.string());
        return nullptr;
    }
    // IsBusy covers scenes that are built but not yet in the list, which GetSceneByName cannot
    // find.
    if (GetSceneByName(name) != nullptr || IsBusy(name)) {
        Console::Error("Scene '" + std::string(name) + "' is loaded or loading already");
        return nullptr;
    }
    auto operation = std::make_unique<Operation>();
    operation->name = std::string(name);
    // Bad data throws here, before the operation is queued, so a failed request leaves nothing
    // behind.
    operation->loading = BuildScene(_resources, name, path, operation->layerMatrix);
    _operations.push_back(std::move(operation));
    return _operations.back()->handle;
}

std::shared_ptr<const AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    if (GetSceneByName(name) == nullptr || IsBusy(name))
        return nullptr;
    auto operation = std::make_unique<Operation>();
    operation->name = std::string(name);
    _operations.push_back(std::move(operation));
    return _operations.back()->handle;
}

Scene& SceneManager::LoadScene(std::string_view name) {
    const std::filesystem::path path = _resources.PathOf("scenes", name, ".json");
    if (!std::filesystem::is_regular_file(path))
        throw DataError(path.string(), "", "", "no such scene file");
    if (GetSceneByName(name) != nullptr || IsBusy(name)) {
        throw DataError(path.string(), "", "", "the scene is loaded or loading already");
    }
    std::optional<LayerMatrix> layerMatrix;
    std::unique_ptr<Scene> scene = BuildScene(_resources, name, path, layerMatrix);
    // Taken before the move. The scene stays at the same address; only its owner changes.
    Scene& loaded = *scene;
    Add(std::move(scene), layerMatrix);
    return loaded;
}

Scene& SceneManager::CreateScene(std::string_view name) {
    if (GetSceneByName(name) != nullptr || IsBusy(name)) {
        throw std::invalid_argument("Scene '" + std::string(name) + "' is loaded or loading already");
    }
    auto scene = std::make_unique<Scene>(std::string(name));
    Scene& created = *scene;
    // Without a matrix, the one in force is kept.
    Add(std::move(scene), std::nullopt);
    return created;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    const auto found =
        std::find_if(_scenes.begin(), _scenes.end(),
                     [name](const std::unique_ptr<Scene>& scene) { return scene->name() == name; });
    return found == _scenes.end() ? nullptr : found->get();
}

// Compares addresses without dereferencing the argument, so nullptr or a scene already unloaded
// simply gives false.
bool SceneManager::SetActiveScene(Scene* scene) {
    const bool loaded =
        std::any_of(_scenes.begin(), _scenes.end(),
                    [scene](const std::unique_ptr<Scene>& owned) { return owned.get() == scene; });
    if (!loaded)
        return false;
    _active = scene;
    return true;
}

bool SceneManager::IsBusy(std::string_view name) const {
    return std::any_of(
        _operations.begin(), _operations.end(),
        [name](const std::unique_ptr<Operation>& operation) { return operation->name == name; });
}

void SceneManager::StepOperations() {
    // Operations requested during this step (by the wake-up calls of a loaded scene) wait a frame.
    const std::size_t running = _operations.size();
    for (std::size_t i = 0; i < running; ++i) {
        // The operation lives on the heap, so this reference survives the vector growing when a
        // wake-up call requests another one.
        Operation& operation = *_operations[i];
        ++operation.steps;
        // With two steps, progress reads 0.5 after the first and 1 after the second.
        operation.handle->_progress = float(operation.steps) / float(kOperationSteps);
        if (operation.steps == kOperationSteps)
            Finish(operation);
    }
    // Erased after the loop so that indices do not shift during it. Until then the name counts as
    // busy, so a listener cannot reload or unload the same scene from within its call.
    std::erase_if(_operations,
                  [](const std::unique_ptr<Operation>& operation) { return operation->handle->_done; });
}

void SceneManager::Finish(Operation& operation) {
    operation.handle->_done = true;
    if (operation.loading) {
        Scene& scene = *operation.loading;
        Add(std::move(operation.loading), operation.layerMatrix);
        Notify(_sceneLoaded, scene, "scene-loaded");
    } else if (Scene* scene = GetSceneByName(operation.name)) {
        Notify(_sceneUnloading, *scene, "scene-unloading");
        Remove(*scene);
    }
}

void SceneManager::Notify(const SceneListener& listener, Scene& scene, const char* what) {
    if (!listener)
        return;
    // A failing listener must not stop the operation: after a failed unloading call, Finish still
    // goes on to Remove.
    try {
        listener(scene);
    } catch (const std::exception& error) {
        Console::Error(std::string("Exception in the ") + what + " listener of scene '" + scene.name() +
                       "': " + error.what());
    }
}

// FinishLoading comes last because it wakes the objects, and their code may ask for this scene by
// name, the active scene or the layer matrix.
void SceneManager::Add(std::unique_ptr<Scene> scene, const std::optional<LayerMatrix>& layerMatrix) {
    Scene& added = *scene;
    _scenes.push_back(std::move(scene));
    if (_active == nullptr)
        _active = &added;
    if (layerMatrix)
        _layerMatrix = *layerMatrix;
    added.FinishLoading();
}

void SceneManager::Remove(Scene& scene) {
    // Unload runs while the scene is still listed and possibly active, so its objects' last calls
    // can find it. After the erase just its address is used.
    scene.Unload();
    std::erase_if(_scenes, [&scene](const std::unique_ptr<Scene>& owned) { return owned.get() == &scene; });
    if (_active == &scene)
        _active = _scenes.empty() ? nullptr : _scenes.front().get();
}

void SceneManager::StartPending() {
    // By index with the size read again each time: called code may load a scene, which could
    // reallocate the vector. A scene appended meanwhile is reached in the same pass.
    for (std::size_t i = 0; i < _scenes.size(); ++i)
        _scenes[i]->updates().StartPending();
}

void SceneManager::UpdateAll() {
    for (std::size_t i = 0; i < _scenes.size(); ++i)
        _scenes[i]->updates().UpdateAll();
}

void SceneManager::DestroyPending() {
    for (std::size_t i = 0; i < _scenes.size(); ++i)
        _scenes[i]->DestroyPending();
}

}  // namespace engine
