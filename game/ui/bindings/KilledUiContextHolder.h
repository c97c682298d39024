#pragma once

#include "game/ui/bindings/InjectableContextHolder.h"
#include "game/ui/screens/KilledUiContext.h"

namespace crowd {

// The holder of the killed screen.
class KilledUiContextHolder final : public InjectableContextHolder<KilledUiContext> {};

}  // namespace crowd
