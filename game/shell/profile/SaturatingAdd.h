#pragma once

#include <limits>

namespace crowd {

// `value` + `amount`, held within the range of int instead of overflowing. For counters that the
// player drives, which must never wrap round to a negative count.
constexpr int SaturatingAdd(int value, int amount) {
    if (amount > 0 && value > std::numeric_limits<int>::max() - amount)
        return std::numeric_limits<int>::max();
    if (amount < 0 && value < std::numeric_limits<int>::min() - amount)
        return std::numeric_limits<int>::min();
    return value + amount;
}

}  // namespace crowd
