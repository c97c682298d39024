#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperties.h"
#include "platform/engine/Math.h"

namespace crowd {

// The bound properties, in binding order.
#define CROWD_LEADERBOARD_PROPERTIES(VALUE, PART) \
    VALUE(bool, IsHidden, isHidden, false)        \
    VALUE(std::string, Number, number)            \
    VALUE(std::string, KillCount, killCount)      \
    VALUE(std::string, PlayerName, playerName)    \
    VALUE(bool, IsAlive, isAlive, false)          \
    VALUE(engine::Color, Color, color, engine::Color{0.0f, 0.0f, 0.0f, 0.0f})

// One row of a leaderboard: the live one of a match and the ranked results share it. Every value
// starts empty (false, no text, a colour of zeros); the screen that owns the row fills it.
class LeaderboardContext final : public binding::BindingContext {
public:
    LeaderboardContext() = default;

    static auto Bindings() { return CROWD_BOUND_BINDINGS(LeaderboardContext, CROWD_LEADERBOARD_PROPERTIES); }

    CROWD_BOUND_ACCESSORS(CROWD_LEADERBOARD_PROPERTIES)

private:
    CROWD_BOUND_FIELDS(CROWD_LEADERBOARD_PROPERTIES)
};

}  // namespace crowd
