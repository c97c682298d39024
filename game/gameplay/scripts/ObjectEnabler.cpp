/*
 * Runs one delayed activation as a scheduler routine, started by Start and tied to this
 * component's lifetime.
 */
#include "game/gameplay/scripts/ObjectEnabler.h"

#include <stdexcept>

#include "platform/engine/SceneObject.h"
#include "platform/routines/Scheduler.h"

namespace crowd {

ObjectEnabler::~ObjectEnabler() {
    // The routine steps this object; it must not outlive it.
    if (_scheduler)
        _scheduler->Cancel(_routine);
}

void ObjectEnabler::Start() {
    if (!_scheduler)
        throw std::logic_error("ObjectEnabler on \"" + sceneObject().name() + "\" was not injected");
    if (_object == nullptr)
        throw std::logic_error("ObjectEnabler on \"" + sceneObject().name() + "\" has no object to activate");
    // The handle is kept for the destructor to cancel by. Both checks come first, so no routine
    // starts without an object to activate.
    _routine = _scheduler->Run(EnableAfterDelay());
}

routines::Routine ObjectEnabler::EnableAfterDelay() {
    co_await routines::WaitSeconds(_delay);
    _object->SetActive(true);
}

}  // namespace crowd
