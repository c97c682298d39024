#pragma once

#include "game/ui/bindings/InjectableContextHolder.h"
#include "game/ui/screens/LoadingSceneContext.h"

namespace crowd {

// The holder of the loading screen.
class LoadingSceneContextHolder final : public InjectableContextHolder<LoadingSceneContext> {};

}  // namespace crowd
