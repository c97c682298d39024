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

    std::uint32_t slot = 0;
    if (_freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    _slots[slot].frame = frame;
    const RoutineHandle handle(slot, _slots[slot].generation);
    _started.push_back(handle);
    Resume(slot);
    return handle;
}

void Scheduler::Cancel(RoutineHandle handle) {
    if (!IsLive(handle))
        return;
    Slot& slot = _slots[handle._slot];
    // A frame that is executing cannot be destroyed; it ends when it suspends.
    if (slot.resuming) {
        slot.cancelled = true;
    } else {
        End(handle._slot);
    }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    return IsLive(handle) && !_slots[handle._slot].cancelled;
}

void Scheduler::Step(float deltaTime) {
    ++_steps;
    const std::int64_t frame = CurrentFrame();
    const std::size_t due = _started.size();
    for (std::size_t i = 0; i < due; ++i) {
        const RoutineHandle handle = _started[i];
        if (!IsLive(handle))
            continue;
        Slot& slot = _slots[handle._slot];
        // Began during this frame: the frame's time had passed before the wait did.
        if (slot.waitFrame == frame)
            continue;
        slot.secondsLeft -= deltaTime;
        if (slot.secondsLeft <= 0.0)
            Resume(handle._slot);
    }
    std::erase_if(_started, [this](RoutineHandle handle) { return !IsLive(handle); });
}

bool Scheduler::IsLive(RoutineHandle handle) const {
    return handle._slot < _slots.size() && _slots[handle._slot].generation == handle._generation;
}

void Scheduler::Resume(std::uint32_t slot) {
    const Routine::Frame frame = _slots[slot].frame;
    _slots[slot].resuming = true;
    frame.resume();
    // The step may have started routines, which can move the slots.
    Slot& resumed = _slots[slot];
    resumed.resuming = false;
    if (frame.done() || resumed.cancelled) {
        const std::exception_ptr error = frame.promise()._error;
        End(slot);
        if (error)
            std::rethrow_exception(error);
        return;
    }
    resumed.secondsLeft = frame.promise()._waitSeconds;
    resumed.waitFrame = CurrentFrame();
}

void Scheduler::End(std::uint32_t slot) {
    Slot& ended = _slots[slot];
    const Routine::Frame frame = std::exchange(ended.frame, {});
    ++ended.generation;
    ended.cancelled = false;
    _freeSlots.push_back(slot);
    // Last, as destroying the frame can release an owner whose destructor uses this scheduler.
    frame.destroy();
}

}  // namespace routines
