#pragma once

#include "game/ui/bindings/InjectableContextHolder.h"
#include "game/ui/screens/StartScreenContext.h"

namespace crowd {

// The holder of the start screen.
class StartScreenContextHolder final : public InjectableContextHolder<StartScreenContext> {};

}  // namespace crowd
