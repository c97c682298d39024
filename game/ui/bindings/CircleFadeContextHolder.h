#pragma once

#include "game/ui/bindings/InjectableContextHolder.h"
#include "game/ui/screens/CircleFadeContext.h"

namespace crowd {

// The holder of the transition overlay.
class CircleFadeContextHolder final : public InjectableContextHolder<CircleFadeContext> {};

}  // namespace crowd
