#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperties.h"
#include "platform/engine/UserInterface.h"

namespace crowd {

// The bound properties, in binding order.
#define CROWD_REWARD_ITEM_PROPERTIES(VALUE, PART) \
    VALUE(engine::Sprite, Icon, icon)             \
    VALUE(std::string, Count, count)              \
    VALUE(std::string, DayKey, dayKey)            \
    VALUE(bool, IsClaimed, isClaimed, false)      \
    VALUE(bool, IsCurrent, isCurrent, false)      \
    VALUE(bool, WasClaimed, wasClaimed, false)

// One day's cell of the daily reward window: the reward's icon and amount, the key of the day's
// caption, and whether the day was claimed earlier in the cycle, is today's, or was claimed now.
class RewardItemContext final : public binding::BindingContext {
public:
    RewardItemContext() = default;

    static auto Bindings() { return CROWD_BOUND_BINDINGS(RewardItemContext, CROWD_REWARD_ITEM_PROPERTIES); }

    CROWD_BOUND_ACCESSORS(CROWD_REWARD_ITEM_PROPERTIES)

    std::string Id;  // the reward's identifier

private:
    CROWD_BOUND_FIELDS(CROWD_REWARD_ITEM_PROPERTIES)
};

}  // namespace crowd
