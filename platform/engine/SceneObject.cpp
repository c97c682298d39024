/*
 * Keeps the object tree and drives the life cycle of its components. Changes of activity, parent
 * or scene end in RefreshActivity, which walks down the tree and lets RefreshComponent compare the
 * state a component should have with the one it has. Destruction is queued with the scene, and
 * RunDestroyCalls later makes the final calls. Those calls run script code that may add components
 * or children, so lists are walked by index.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

#include "platform/engine/Console.h"
#include "platform/engine/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool value) {
    if (_activeSelf == value)
        return;
    // Under an inactive parent this is stored but changes nothing visible yet; it counts once the
    // parent becomes active.
    _activeSelf = value;
    RefreshActivity();
}

void SceneObject::layer(int value) {
    if (value < 0 || value >= kLayerCount)
        throw std::out_of_range("No such layer: " + std::to_string(value));
    _layer = value;
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    // Refusing an object that has a parent or scene keeps the tree free of double owners. A
    // refused child is destroyed with the parameter.
    if (!child || child->_parent != nullptr || child->_scene != nullptr) {
        throw std::invalid_argument("Only an object built on its own can become a child");
    }
    SceneObject& added = *child;
    // Links, transform and list entry are set before the refresh, because on a live parent the
    // child's Awake runs inside it and may use them.
    added._parent = this;
    added._transform._parent = &_transform;
    _children.push_back(std::move(child));
    added._scene = _scene;
    added.RefreshActivity();
    return added;
}

SceneObject* SceneObject::FindIn(const std::vector<std::unique_ptr<SceneObject>>& objects,
                                 std::string_view path) {
    // "Arm/Hand" splits into head "Arm" and rest "Hand". Without a slash, npos makes the head the
    // whole path.
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& object : objects) {
        if (object->_name != head)
            continue;
        if (slash == std::string_view::npos)
            return object.get();
        // A miss does not end the search: if the first "Arm" has no "Hand", a later sibling named
        // "Arm" is tried.
        if (SceneObject* found = object->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component || component->_sceneObject != nullptr) {
        throw std::invalid_argument("A component joins one object only");
    }
    Component& added = *component;
    // Set before the refresh, which on a live object runs Awake and OnEnable before this method
    // returns.
    added._sceneObject = this;
    added._transform = &_transform;
    _components.push_back(std::move(component));
    RefreshComponent(added);
    return added;
}

void SceneObject::Destroy() {
    if (_destroyPending)
        return;
    _destroyPending = true;
    if (_scene != nullptr) {
        _scene->QueueDestroy(*this);
    } else if (_parent != nullptr) {
        // The returned owner is discarded, so this object is deleted here and no member may be
        // touched afterwards. With neither scene nor parent, the object is just marked and its
        // owner frees it.
        _parent->DetachChild(*this);  // never awoken: freed at once, with nothing to call
    }
}

void SceneObject::RefreshActivity() {
    // Reads the parent's combined flag, so parents must be refreshed before children, as the walk
    // below does.
    _activeInHierarchy = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    // By index: a life-cycle call may add components or children; refreshing twice is harmless.
    for (std::size_t i = 0; i < _components.size(); ++i)
        RefreshComponent(*_components[i]);
    for (std::size_t i = 0; i < _children.size(); ++i) {
        SceneObject& child = *_children[i];
        // Handing the scene down here lets a subtree built outside a scene join it in the same
        // walk.
        child._scene = _scene;
        child.RefreshActivity();
    }
}

void SceneObject::JoinScene(Scene* scene) {
    _scene = scene;
    RefreshActivity();
}

void SceneObject::RefreshComponent(Component& component) {
    if (isLive() && !component._awoken) {
        // Set before the call, so a refresh triggered from within Awake does not run it again. The
        // enabled flag is not consulted: a disabled component still awakes.
        component._awoken = true;
        Component::Call(component, &Component::Awake, "Awake");
    }
    // Awake may have changed the object; decide on what holds now.
    const bool shouldLive = isLive() && component._enabled && !component._destroyPending;
    if (shouldLive == component._live)
        return;
    // Recorded before the calls below, so a nested refresh compares against the new state and does
    // not repeat them.
    component._live = shouldLive;
    if (shouldLive) {
        _scene->updates().Add(component);
        Component::Call(component, &Component::OnEnable, "OnEnable");
    } else {
        if (_scene != nullptr)
            _scene->updates().Remove(component);
        Component::Call(component, &Component::OnDisable, "OnDisable");
    }
}

void SceneObject::TellContact(Collider& other, bool began) {
    std::uint32_t& deaf = began ? _hearsNoEnter : _hearsNoExit;
    // By index: a script may add components while it is told.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // Index 3 gives bit 8. From index 32 on the bit is 0, so those components are not
        // remembered as deaf and are asked at each contact; shifting by 32 would be undefined.
        const std::uint32_t bit = i < 32 ? std::uint32_t{1} << i : 0;
        if ((deaf & bit) != 0) {
            continue;
        }
        Component& component = *_components[i];
        // Skipped without setting the deaf bit, since a disabled component may be enabled later.
        if (!component.enabled() || component.isDestroyPending()) {
            continue;
        }
        try {
            began ? component.OnTriggerEnter(other) : component.OnTriggerExit(other);
        } catch (const std::exception& error) {
            Console::Error(std::string("Exception in ") + (began ? "OnTriggerEnter" : "OnTriggerExit") +
                           " of a component of '" + _name + "': " + error.what());
        }
        if (began ? component._hearsNoEnter : component._hearsNoExit) {
            deaf |= bit;
        }
    }
}

void SceneObject::RunDestroyCalls() {
    // Set first, so a Destroy call made from the calls below returns at once. Children end before
    // their parent's components.
    _destroyPending = true;
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->RunDestroyCalls();
    for (std::size_t i = 0; i < _components.size(); ++i)
        EndComponent(*_components[i]);
}

void SceneObject::DestroyComponent(Component& component) {
    EndComponent(component);
    std::erase_if(_components, [&component](const std::unique_ptr<Component>& owned) {
        return owned.get() == &component;
    });
    // Erasing shifts later components down one index, so old bits would silence the wrong ones.
    // Clearing lets the masks build up afresh.
    _hearsNoEnter = _hearsNoExit = 0;
}

void SceneObject::EndComponent(Component& component) {
    // Must precede the refresh, which takes the component out of the live state because of this
    // flag.
    component._destroyPending = true;
    RefreshComponent(component);  // OnDisable when it was live
    if (component._awoken) {
        component._awoken = false;  // OnDestroy runs once
        Component::Call(component, &Component::OnDestroy, "OnDestroy");
    }
}

// The child must be in this object's list, as the search result is dereferenced unchecked.
// Ownership passes to the caller, with both parent links cleared.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
    const auto found =
        std::find_if(_children.begin(), _children.end(),
                     [&child](const std::unique_ptr<SceneObject>& owned) { return owned.get() == &child; });
    std::unique_ptr<SceneObject> detached = std::move(*found);
    _children.erase(found);
    detached->_parent = nullptr;
    detached->_transform._parent = nullptr;
    return detached;
}

}  // namespace engine
