#pragma once

#include <filesystem>
#include <memory>

#include "game/shell/profile/DataFile.h"
#include "game/shell/profile/MutablePlayerData.h"
#include "game/shell/services/IFileService.h"

namespace crowd {

// Keeps the profile in "<persistent data directory>/PlayerState.json", guarded as every file of the
// player's is (DataFile.h): a damaged file is set aside, never overwritten unseen.
class SaveLoadController {
public:
    // The path is taken from the engine's persistent data directory once, here.
    explicit SaveLoadController(std::shared_ptr<IFileService> fileService);

    // The profile read from the file, or nullptr when there is none (or none that could be read).
    std::unique_ptr<MutablePlayerData> LoadPlayerState();
    // Writes the whole profile, replacing the file.
    void SavePlayerState(const MutablePlayerData& state);

    const std::filesystem::path& PlayerStatePath() const { return _file.path(); }

private:
    DataFile _file;
};

}  // namespace crowd
