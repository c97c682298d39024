#pragma once

#include "game/ui/bindings/InjectableContextHolder.h"
#include "game/ui/screens/GameOverContext.h"

namespace crowd {

// The holder of the results screen.
class GameOverContextHolder final : public InjectableContextHolder<GameOverContext> {};

}  // namespace crowd
