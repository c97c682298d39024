#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/handles/HandleTable.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace routines {

// Runs timed routines. A routine's first step runs inside Run; its later steps run inside Step, which
// the owner calls once per frame with the frame's time. Within a step the routines that are due run in
// the order in which they were started; a routine started during a step waits for the next one.
//
// A wait lasts its full time from the moment it begins: it is charged the time of the frames that
// begin after it did, so a one-frame wait resumes in the next frame wherever in a frame it begins.
// A frame's time has passed once the frame begins, so a wait that begins during a frame, before that
// frame's step, is not charged at that step. Which frame is under way comes from the frame counter
// the owner gives; without one, every step begins a frame.
//
// An exception that escapes a routine's step ends that routine and leaves Run or Step; the other
// routines carry on at the next step. Stepping is allocation-free once the slots are warm.
class Scheduler {
public:
    // The number of the frame under way; it grows by one as each frame begins.
    using FrameCounter = std::function<std::int64_t()>;

    Scheduler() = default;
    explicit Scheduler(FrameCounter currentFrame) : _currentFrame(std::move(currentFrame)) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    // Ends every routine that is still running.
    ~Scheduler();

    RoutineHandle Run(Routine routine);

    // Ends the routine. Cancelling an ended routine or an empty handle does nothing; a routine that
    // cancels itself ends at its next wait.
    void Cancel(RoutineHandle handle);

    bool IsRunning(RoutineHandle handle) const;

    void Step(float deltaTime);

private:
    struct Slot {
        Routine::Frame frame;
        double secondsLeft = 0.0;
        std::int64_t waitFrame = 0;  // the frame in which the routine's wait began
        bool resuming = false;
        bool cancelled = false;
    };

    std::int64_t CurrentFrame() const { return _currentFrame ? _currentFrame() : _steps; }
    void Resume(RoutineHandle handle);
    void End(RoutineHandle handle);

    handles::HandleTable<Slot, Scheduler> _slots;
    // Handles in the order the routines were started; those of ended routines are dropped at each step.
    std::vector<RoutineHandle> _started;
    FrameCounter _currentFrame;
    std::int64_t _steps = 0;
};

}  // namespace routines
