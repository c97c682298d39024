#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ecs/EntityLink.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace engine {

class Scene;

// An object of a scene: a name, an active flag, a layer, a static flag, a transform, an ordered
// list of components and child objects, and the slot that links it to an ECS entity. An object
// owns its components and its children; a scene owns its root objects.
//
// An object built on its own (not yet in a loaded scene) runs no life-cycle call; its components
// are awoken and enabled when it joins a loaded scene while active in the hierarchy.
class SceneObject {
public:
    static constexpr int kLayerCount = 32;

    explicit SceneObject(std::string name = "SceneObject");
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    // Destroys the components and the children without life-cycle calls: use Destroy() for those.
    ~SceneObject();

    const std::string& name() const { return _name; }
    void name(std::string value) { _name = std::move(value); }

    // The object's own flag, and whether it and all its parents are active.
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);

    // The object's layer (0..31); it applies to this object alone, not to its children.
    int layer() const { return _layer; }
    void layer(int value);
    bool isStatic() const { return _isStatic; }
    void isStatic(bool value) { _isStatic = value; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    // The loaded scene the object is in; nullptr while it is built on its own.
    Scene* scene() const { return _scene; }
    SceneObject* parent() const { return _parent; }
    std::size_t childCount() const { return _children.size(); }
    SceneObject& child(std::size_t index) const { return *_children.at(index); }
    // Takes `child` (a root built on its own) as the last child, keeping its local placement.
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    // The descendant at `path` ("a/b/c", names of children below this object); nullptr when none.
    SceneObject* Find(std::string_view path) const { return FindIn(_children, path); }
    // The object at `path` among `objects` and their descendants.
    static SceneObject* FindIn(const std::vector<std::unique_ptr<SceneObject>>& objects,
                               std::string_view path);

    // The link from this object to the ECS entity it shows.
    ecs::EntityLink& entityLink() { return _entityLink; }
    const ecs::EntityLink& entityLink() const { return _entityLink; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    // The first component, in list order, of type `T` or implementing interface `T`.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    // Appends every component of type `T` or implementing `T`, in list order, to `out`.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                out.push_back(match);
        }
    }
    // Like GetComponent, searching this object and then its descendants, depth first.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>())
            return own;
        for (const auto& child : _children) {
            if (T* found = child->template GetComponentInChildren<T>())
                return found;
        }
        return nullptr;
    }
    std::size_t componentCount() const { return _components.size(); }
    Component& component(std::size_t index) const { return *_components.at(index); }

    // Reports a contact with `other` that began (or ended) to each enabled component, in list
    // order; an exception a component raises becomes a console error line. A component added
    // meanwhile hears it too.
    void TellContact(Collider& other, bool began);

    // Destroys the object with its children at the end of the frame (OnDisable and OnDestroy run
    // then). Outside a loaded scene a child goes at once; a root is destroyed by releasing it.
    void Destroy();
    bool isDestroyPending() const { return _destroyPending; }

private:
    friend class Component;
    friend class Scene;

    // Follows a change of `_activeSelf`, of the parent's activity or of the scene.
    void RefreshActivity();
    void JoinScene(Scene* scene);
    bool isLive() const { return _activeInHierarchy && _scene != nullptr; }
    void RefreshComponent(Component& component);
    // OnDisable and OnDestroy of this object's components and its children's, children first.
    void RunDestroyCalls();
    // OnDisable and OnDestroy of one component, then its removal.
    void DestroyComponent(Component& component);
    // Marks the component destroyed and runs its OnDisable (when live) and OnDestroy (when awoken).
    void EndComponent(Component& component);
    std::unique_ptr<SceneObject> DetachChild(SceneObject& child);

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _isStatic = false;
    bool _destroyPending = false;
    int _layer = 0;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    // The components, by index (the first 32), known to keep the engine's empty OnTriggerEnter
    // or OnTriggerExit: a contact report skips them without reading them, which for the many
    // contacts of crowds is most of its cost. Forgotten when a component goes, as indices move.
    std::uint32_t _hearsNoEnter = 0;
    std::uint32_t _hearsNoExit = 0;
    std::vector<std::unique_ptr<SceneObject>> _children;
    ecs::EntityLink _entityLink;
};

}  // namespace engine
