/*
 * Carries the whole profile between memory and its file: PlayerStateFormat converts the text, and
 * DataFile is given the text or a reader for it.
 */
#include "game/shell/profile/SaveLoadController.h"

#include "game/shell/logging/LogManager.h"
#include "game/shell/profile/PlayerStateFormat.h"
#include "game/shell/profile/StoredFiles.h"
#include "platform/engine/Application.h"

namespace crowd {
namespace {

ILog& Log() {
    static ILog& log = LogManager::GetLogger("SaveLoadController");
    return log;
}

}  // namespace

SaveLoadController::SaveLoadController(std::shared_ptr<IFileService> fileService)
    : _file(std::move(fileService), engine::Application::persistentDataPath() / kPlayerStateFile, Log(),
            "Player data") {}

std::unique_ptr<MutablePlayerData> SaveLoadController::LoadPlayerState() {
    std::unique_ptr<MutablePlayerData> state;
    // The callback's return value is the list of faults, so the profile itself leaves through the
    // captured `state`. It stays null, and is returned so, when the callback does not assign it.
    _file.Load([&state](const std::string& text) {
        PlayerStateFormat::ReadResult read = PlayerStateFormat::Read(text);
        state = std::move(read.state);
        return read.faults;
    });
    return state;
}

void SaveLoadController::SavePlayerState(const MutablePlayerData& state) {
    _file.Save(PlayerStateFormat::Write(state));
}

}  // namespace crowd
