#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/shell/settings/Settings.h"

// The settings asset is one JSON object whose keys are the asset's fields (Settings.h), each a
// record whose keys are the record's fields. Colours are [r, g, b, a]. Every field is required.
// Values that the game cannot run with are refused: a match shorter than one second, a
// `PlayerCount` outside 1 to 8, a character pool smaller than the bots and pedestrians of one
// match, an empty colour, quote or experience list, a level of less than one point, a minimap
// radius of 0 or less, and scene configurations without a main file or with a repeated name.
namespace crowd {

// Reads the settings asset in `file`. Raises SettingsError naming the file and the field of the
// first fault.
SettingsAsset LoadSettings(const std::filesystem::path& file);

// The same for a document already parsed; `fileName` names it in errors.
SettingsAsset ReadSettings(const nlohmann::json& document, const std::string& fileName);

}  // namespace crowd
