#pragma once

#include <cstdint>
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace routines {

// Runs timed routines. A routine's first step runs inside Run; its later steps run inside Step, which
// the owner calls once per frame with the frame's time. Within a step the routines that are due run in
// the order in which they were started; a routine started during a step waits for the next one.
//
// An exception that escapes a routine's step ends that routine and leaves Run or Step; the other
// routines carry on at the next step. Stepping is allocation-free once the slots are warm.
class Scheduler {
public:
    Scheduler() = default;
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
        std::uint32_t generation = 1;
        double secondsLeft = 0.0;
        bool resuming = false;
        bool cancelled = false;
    };

    bool IsLive(RoutineHandle handle) const;
    void Resume(std::uint32_t slot);
    void End(std::uint32_t slot);

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    // Handles in the order the routines were started; those of ended routines are dropped at each step.
    std::vector<RoutineHandle> _started;
};

}  // namespace routines
