#include "game/shell/profile/SaveLoadController.h"

#include <exception>
#include <string>
#include <system_error>

#include "game/shell/logging/LogManager.h"
#include "game/shell/profile/PlayerStateFormat.h"
#include "platform/engine/Application.h"

namespace crowd {
namespace {

ILog& Log() {
    static ILog& log = LogManager::GetLogger("SaveLoadController");
    return log;
}

std::string Join(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults)
        text += (text.empty() ? "" : ", ") + fault;
    return text;
}

}  // namespace

SaveLoadController::SaveLoadController(std::shared_ptr<IFileService> fileService)
    : _fileService(std::move(fileService)),
      _playerStatePath(engine::Application::persistentDataPath() / "PlayerState.json") {}

std::unique_ptr<MutablePlayerData> SaveLoadController::LoadPlayerState() {
    std::error_code existsError;
    if (!std::filesystem::exists(_playerStatePath, existsError) && !existsError) {
        Log().Info("Player data not found");
        return nullptr;
    }
    PlayerStateFormat::ReadResult read;
    try {
        if (existsError)
            throw std::filesystem::filesystem_error("Cannot look at the file", _playerStatePath, existsError);
        read = PlayerStateFormat::Read(_fileService->FileToString(_playerStatePath));
    } catch (const std::exception& error) {
        KeepDamagedFile(storage::SetAside::Move, error.what());
        return nullptr;
    }
    if (!read.faults.empty())
        KeepDamagedFile(storage::SetAside::Copy, Join(read.faults) + "; read as missing");
    return std::move(read.state);
}

void SaveLoadController::SavePlayerState(const MutablePlayerData& state) {
    if (_damagedFileInPlace)
        return;  // logged when the file was found damaged
    try {
        _fileService->StringToFile(PlayerStateFormat::Write(state), _playerStatePath);
    } catch (const std::exception& error) {
        Log().ErrF("Player data not saved: {0}", {error.what()});
    }
}

void SaveLoadController::KeepDamagedFile(storage::SetAside how, std::string_view fault) {
    try {
        const std::filesystem::path keptAs = storage::SetAsideDamagedFile(_playerStatePath, how);
        Log().ErrF("Player data damaged ({0}); kept as {1}", {fault, keptAs.string()});
    } catch (const std::exception& error) {
        _damagedFileInPlace = true;
        Log().ErrF(
            "Player data damaged ({0}) and it cannot be set aside ({1}); it is not saved while the game runs",
            {fault, error.what()});
    }
}

}  // namespace crowd
