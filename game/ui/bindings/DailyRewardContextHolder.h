#pragma once

#include "game/ui/bindings/InjectableContextHolder.h"
#include "game/ui/screens/DailyRewardContext.h"

namespace crowd {

// The holder of the daily reward window.
class DailyRewardContextHolder final : public InjectableContextHolder<DailyRewardContext> {};

}  // namespace crowd
