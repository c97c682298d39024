#pragma once

#include "game/ui/bindings/InjectableContextHolder.h"
#include "game/ui/screens/GameUiContext.h"

namespace crowd {

// The holder of the in-match display.
class GameUiContexttHolder final : public InjectableContextHolder<GameUiContext> {};

}  // namespace crowd
