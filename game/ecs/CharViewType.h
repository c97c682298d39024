#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace crowd {

// The skins a character can wear.
enum class CharViewType {
    Default = 0,
    Barsa = 1,
    Hockey = 2,
    Flash = 3,
    Thief = 4,
    Ninja1 = 5,
    Police = 6,
    Baker = 7,
    Ninja2 = 8,
    Regular1 = 9,
    Regular2 = 10,
    Regular3 = 11,
    Regular4 = 12,
};

// The skins' names in value order: scene files name skins this way.
inline constexpr std::array<std::string_view, 13> CharViewTypeNames = {
    "Default", "Barsa",  "Hockey",   "Flash",    "Thief",    "Ninja1",   "Police",
    "Baker",   "Ninja2", "Regular1", "Regular2", "Regular3", "Regular4",
};

constexpr std::string_view CharViewTypeName(CharViewType type) {
    return CharViewTypeNames[static_cast<std::size_t>(type)];
}

// The skin of that exact name; none for any other text.
constexpr std::optional<CharViewType> CharViewTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < CharViewTypeNames.size(); ++i) {
        if (CharViewTypeNames[i] == name)
            return static_cast<CharViewType>(i);
    }
    return std::nullopt;
}

}  // namespace crowd
