#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace crowd {

// A count or index of the player's files: an integer from 0 to the largest 32-bit signed integer;
// none for anything else.
std::optional<int> ReadCount(const nlohmann::json& value);

}  // namespace crowd
