#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "game/shell/settings/Settings.h"

// The settings asset is one JSON object whose keys are the asset's fields (Settings.h), each a
// record whose keys are the record's fields. Colours are [r, g, b, a]. Every field is required.
// Every number has a range, and a value outside it stops the load naming the range: a match of 1 s
// to four hours, an infection interval of 0 to four hours, a `PlayerCount` from 1 to 8, pool and
// spawner counts up to 10,000 characters (the pool at least 1, and enough for the bots and
// pedestrians of one match), speeds, radii, distances and marker sizes greater than 0 (speeds at
// most 1,000, the others at most 10,000), colour channels from 0 to 1, and levels worth 1 to
// 1,000,000 points. Empty colour, quote or experience lists and scene configurations without a main
// file or with a repeated name are refused too.
namespace crowd {

// Reads the settings asset in `file`. Raises SettingsError naming the file and the field of the
// first fault.
SettingsAsset LoadSettings(const std::filesystem::path& file);

// The same for a document already parsed; `fileName` names it in errors.
SettingsAsset ReadSettings(const nlohmann::json& document, const std::string& fileName);

}  // namespace crowd
