#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "game/shell/profile/MutablePlayerData.h"
#include "game/shell/services/IFileService.h"
#include "platform/storage/FileSafety.h"

namespace crowd {

// Keeps the profile in "<persistent data directory>/PlayerState.json". A missing file is normal. A
// file that cannot be read or parsed is moved aside as "PlayerState.json.corrupt-<time>" and read as
// missing; a file with keys of the wrong type or out of range is copied aside the same way and read
// without those keys. Either way one error line is logged, so the player's data is never overwritten
// unseen; when the file cannot be set aside, nothing is saved while the game runs. A failed save is
// logged and the game goes on.
class SaveLoadController {
public:
    // The path is taken from the engine's persistent data directory once, here.
    explicit SaveLoadController(std::shared_ptr<IFileService> fileService);

    // The profile read from the file, or nullptr when there is none (or none that could be read).
    std::unique_ptr<MutablePlayerData> LoadPlayerState();
    // Writes the whole profile, replacing the file.
    void SavePlayerState(const MutablePlayerData& state);

    const std::filesystem::path& PlayerStatePath() const { return _playerStatePath; }

private:
    void KeepDamagedFile(storage::SetAside how, std::string_view fault);

    std::shared_ptr<IFileService> _fileService;
    std::filesystem::path _playerStatePath;
    bool _damagedFileInPlace = false;
};

}  // namespace crowd
