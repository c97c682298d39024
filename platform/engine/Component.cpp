/*
 * Passes changes of a component's state on to its object or scene, and keeps exceptions of the
 * hooks away from the engine's loops.
 */
#include "platform/engine/Component.h"

#include <exception>
#include <string>

#include "platform/engine/Console.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace engine {

void Component::enabled(bool value) {
    if (_enabled == value)
        return;
    // Set before the refresh, so that the object finds the new value.
    _enabled = value;
    _sceneObject->RefreshComponent(*this);
}

void Component::Destroy() {
    if (_destroyPending)
        return;
    // Marked before the removal begins, so that a repeated call does nothing.
    _destroyPending = true;
    if (Scene* scene = _sceneObject->scene()) {
        scene->QueueDestroy(*this);
    } else {
        _sceneObject->DestroyComponent(*this);  // never awoken: nothing to call
    }
}

// The member pointer dispatches virtually, so a derived type's override runs. Whatever the hook
// changed before it threw stays changed.
void Component::Call(Component& component, void (Component::*hook)(), const char* hookName) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Console::Error(std::string("Exception in ") + hookName + " of a component of '" +
                       component.sceneObject().name() + "': " + error.what());
    } catch (...) {
        Console::Error(std::string("Exception in ") + hookName + " of a component of '" +
                       component.sceneObject().name() + "'");
    }
}

}  // namespace engine
