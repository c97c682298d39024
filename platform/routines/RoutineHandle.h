#pragma once

#include "platform/handles/HandleTable.h"

namespace routines {

class Scheduler;

// Names one routine of a Scheduler. A default handle names none; a handle of a routine that has ended
// never names a later routine.
using RoutineHandle = handles::Handle<Scheduler>;

}  // namespace routines
