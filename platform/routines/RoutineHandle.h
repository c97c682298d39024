#pragma once

#include <cstdint>

namespace routines {

// Names one routine of a Scheduler. A default handle names none; a handle of a routine that has ended
// never names a later routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    friend bool operator==(RoutineHandle, RoutineHandle) = default;

private:
    friend class Scheduler;

    RoutineHandle(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace routines
