#pragma once

#include <cstdint>
#include <filesystem>

#include "app/GameHost.h"

namespace crowd::test_support {

inline const std::filesystem::path kAssetsFolder = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";
inline const std::filesystem::path kDefaultRun = kAssetsFolder / "input/DefaultRun.json";

// A seeded run of the game's own assets that keeps its files in `dataDirectory`; with a script, the
// player plays it.
inline HostOptions DemoCityOptions(const std::filesystem::path& dataDirectory, std::uint64_t seed,
                                   const std::filesystem::path& script = {}) {
    HostOptions options;
    options.assetsFolder = kAssetsFolder;
    options.seed = seed;
    options.dataDirectory = dataDirectory;
    if (!script.empty())
        options.input = {InputSource::Kind::Script, script};
    return options;
}

}  // namespace crowd::test_support
