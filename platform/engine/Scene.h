#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ComponentUpdates.h"
#include "platform/engine/SceneObject.h"

namespace engine {

class ObjectTemplate;

// A loaded scene: its root objects (owned), the update list of its components and the objects
// waiting to be destroyed at the end of the frame.
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return _name; }
    // The order scenes were made in, which is also the order of the scene manager's list: a
    // scene made later has a larger number.
    std::uint64_t sequence() const { return _sequence; }
    // False until the scene has finished loading, and again once it starts unloading.
    bool isLoaded() const { return _loaded; }

    std::size_t rootCount() const { return _roots.size(); }
    SceneObject& root(std::size_t index) const { return *_roots.at(index); }

    // Makes `object` (built on its own) a root of this scene, or the last child of `parent` (an
    // object of this scene); its components wake up when it is active and the scene is loaded.
    SceneObject& Add(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr);
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A copy of the template; it keeps the template's active flag.
    SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent = nullptr);

    // The object at `path` ("root/child/grandchild"); nullptr when none.
    SceneObject* Find(std::string_view path) const;
    // Appends every component of type (or interface) `T` on the scene's objects, depth first in
    // scene order; only on objects active in the hierarchy unless `includeInactive`.
    template <class T>
    void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& root : _roots)
            Collect(*root, out, includeInactive);
    }

    ComponentUpdates& updates() { return _updates; }

    // Engine side: the load finishes (objects wake), pending destruction is carried out, the
    // scene unloads (every object is destroyed with its life-cycle calls).
    void FinishLoading();
    void DestroyPending();
    void Unload();
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);

private:
    template <class T>
    static void Collect(const SceneObject& object, std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !object.activeInHierarchy())
            return;
        object.GetComponents(out);
        for (std::size_t i = 0; i < object.childCount(); ++i)
            Collect(object.child(i), out, includeInactive);
    }

    // Runs the life-cycle calls of `top` and its subtree, then frees them.
    void DestroyNow(SceneObject& top);

    std::string _name;
    std::uint64_t _sequence;
    bool _loaded = false;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    ComponentUpdates _updates;
    std::vector<SceneObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
};

}  // namespace engine
