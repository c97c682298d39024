#include "platform/routines/Scheduler.h"

#include <stdexcept>

namespace routines {

Scheduler::~Scheduler() {
    // Ending a routine can release the last owner of an object that cancels or starts routines itself.
    while (!_started.empty()) {
        const RoutineHandle handle = _started.back();
        _started.pop_back();
        Cancel(handle);
    }
}

RoutineHandle Scheduler::Run(Routine routine) {
    const Routine::Frame frame = std::exchange(routine._frame, {});
    if (!frame)
        throw std::invalid_argument("Scheduler::Run: the routine has already been handed over");

    const RoutineHandle handle = _slots.Add();
    _slots.Find(handle)->frame = frame;
    _started.push_back(handle);
    Resume(handle);
    return handle;
}

void Scheduler::Cancel(RoutineHandle handle) {
    Slot* slot = _slots.Find(handle);
    if (slot == nullptr)
        return;
    // A frame that is executing cannot be destroyed; it ends when it suspends.
    if (slot->resuming) {
        slot->cancelled = true;
    } else {
        End(handle);
    }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    const Slot* slot = _slots.Find(handle);
    return slot != nullptr && !slot->cancelled;
}

void Scheduler::Step(float deltaTime) {
    ++_steps;
    const std::int64_t frame = CurrentFrame();
    const std::size_t due = _started.size();
    for (std::size_t i = 0; i < due; ++i) {
        const RoutineHandle handle = _started[i];
        Slot* slot = _slots.Find(handle);
        if (slot == nullptr)
            continue;
        // Began during this frame: the frame's time had passed before the wait did.
        if (slot->waitFrame == frame)
            continue;
        slot->secondsLeft -= deltaTime;
        if (slot->secondsLeft <= 0.0)
            Resume(handle);
    }
    std::erase_if(_started, [this](RoutineHandle handle) { return _slots.Find(handle) == nullptr; });
}

void Scheduler::Resume(RoutineHandle handle) {
    // The step may start routines; the slots stay where they are.
    Slot& resumed = *_slots.Find(handle);
    const Routine::Frame frame = resumed.frame;
    resumed.resuming = true;
    frame.resume();
    resumed.resuming = false;
    if (frame.done() || resumed.cancelled) {
        const std::exception_ptr error = frame.promise()._error;
        End(handle);
        if (error)
            std::rethrow_exception(error);
        return;
    }
    resumed.secondsLeft = frame.promise()._waitSeconds;
    resumed.waitFrame = CurrentFrame();
}

void Scheduler::End(RoutineHandle handle) {
    Slot& ended = *_slots.Find(handle);
    const Routine::Frame frame = std::exchange(ended.frame, {});
    ended.cancelled = false;
    _slots.Free(handle);
    // Last, as destroying the frame can release an owner whose destructor uses this scheduler.
    frame.destroy();
}

}  // namespace routines
