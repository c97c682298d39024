#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/profile/MutablePlayerData.h"

namespace crowd {

// The text of "PlayerState.json": one compact JSON object with the keys "Name" (a string, or null
// for no name), "MaxScore", "HasRated", "CurrentSkin", "PlayerSkins", "Coins", "Level" and
// "CurrentXp". The integers are counts and indices: from 0 to the largest 32-bit signed integer.
class PlayerStateFormat {
public:
    struct ReadResult {
        std::unique_ptr<MutablePlayerData> state;
        // One entry per key of the wrong type or out of range; such a key is read as missing.
        std::vector<std::string> faults;
    };

    PlayerStateFormat() = delete;

    // All eight keys; an empty name is written as null.
    static std::string Write(const ReadonlyPlayerData& state);

    // Keys may come in any order; unknown keys are ignored and missing ones keep the defaults of a
    // new profile. Raises std::runtime_error (nlohmann::json's parse error among them) when the text
    // is not a JSON object.
    static ReadResult Read(std::string_view text);
};

}  // namespace crowd
