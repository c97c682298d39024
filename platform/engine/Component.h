#pragma once

#include <cstdint>

namespace engine {

class Collider;  // platform/engine/physics/Collider.h
class SceneObject;
class Transform;

// A part of a scene object. The engine drives its life cycle while its object is in a loaded
// scene, in this order:
//   Awake      once, the first time the object is active in the hierarchy;
//   OnEnable   each time the component becomes active and enabled;
//   Start      once, at the beginning of the first frame after it became active and enabled;
//   Update     every frame, in the views phase, while active and enabled (after its Start); a
//              component whose type does not override it leaves the update list after its first
//              call, so a frame costs nothing for the many components that have no update;
//   OnDisable  each time it stops being active and enabled (also before it is destroyed);
//   OnDestroy  once, when it or its object is destroyed, if Awake ran.
// Within one object the components are called in the order they were added; an object's
// components are called before its children's. An exception escaping a call is written to the
// console as an error line and the engine carries on. Trigger contacts reach every enabled
// component of both objects of a contact that handles it.
class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& sceneObject() const { return *_sceneObject; }
    Transform& transform() const { return *_transform; }

    // The component's own flag; it is active and enabled when its object is also active in the
    // hierarchy of a loaded scene.
    bool enabled() const { return _enabled; }
    void enabled(bool value);
    bool isActiveAndEnabled() const { return _live; }

    // Removes this component from its object at the end of the frame (at once when the object is
    // not in a loaded scene).
    void Destroy();
    bool isDestroyPending() const { return _destroyPending; }

    // The engine's own do nothing and mark the component as one that does not hear that kind of
    // contact report, so that its object skips it from then on; an override does not call them.
    virtual void OnTriggerEnter(Collider& /*other*/) { _hearsNoEnter = true; }
    virtual void OnTriggerExit(Collider& /*other*/) { _hearsNoExit = true; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine's own does nothing and marks the component as one without an update; an
    // override does not call it.
    virtual void Update() { _hasNoUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class ComponentUpdates;

    // Runs a life-cycle hook; an exception it raises becomes a console error line.
    static void Call(Component& component, void (Component::*hook)(), const char* hookName);

    SceneObject* _sceneObject = nullptr;
    Transform* _transform = nullptr;  // its object's, read on every frame without the object
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyPending = false;
    bool _hasNoUpdate = false;      // its type keeps the engine's empty Update: never listed again
    bool _hearsNoEnter = false;     // its type keeps the engine's empty OnTriggerEnter
    bool _hearsNoExit = false;      // and OnTriggerExit
    std::int32_t _updateSlot = -1;  // place in the scene's update list, -1 when not listed
};

}  // namespace engine
