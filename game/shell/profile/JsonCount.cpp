/*
 * Accepts a JSON value as a count only if it is an integer within the 32-bit signed range.
 */
#include "game/shell/profile/JsonCount.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace crowd {

std::optional<int> ReadCount(const nlohmann::json& value) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
    // A json made from a signed int holds 5 as signed, so both integer kinds are tested; 5.0 is a
    // float and gives none.
    const bool fits =
        value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0);
    if (!fits || value.get<std::uint64_t>() > kMax)
        return std::nullopt;
    return static_cast<int>(value.get<std::uint64_t>());
}

}  // namespace crowd
