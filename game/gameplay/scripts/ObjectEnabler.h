#pragma once

#include <memory>
#include <tuple>

#include "platform/engine/Component.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace engine {
class SceneObject;
}

namespace routines {
class Scheduler;
}

namespace crowd {

// Activates a scene object `delay` seconds after its own object starts, once. The wait lasts at
// least one frame, so a delay of 0 activates the object in the frame after the start.
class ObjectEnabler final : public engine::Component {
public:
    static auto Injections() { return std::tuple(&ObjectEnabler::_scheduler); }

    ~ObjectEnabler() override;

    void object(engine::SceneObject* value) { _object = value; }
    void delay(float value) { _delay = value; }

protected:
    void Start() override;

private:
    routines::Routine EnableAfterDelay();

    engine::SceneObject* _object = nullptr;
    float _delay = 0.0f;
    std::shared_ptr<routines::Scheduler> _scheduler;
    routines::RoutineHandle _routine;
};

}  // namespace crowd
