#pragma once

#include "game/ui/bindings/InjectableContextHolder.h"
#include "game/ui/screens/CreatePlayerFormContext.h"

namespace crowd {

// The holder of the separate name form; no container supplies its view model.
class CreatePlayerFormContextHolder final : public InjectableContextHolder<CreatePlayerFormContext> {};

}  // namespace crowd
