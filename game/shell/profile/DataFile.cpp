/*
 * Loads and saves one file of player data without losing what was there before. Load separates
 * four outcomes: missing, unreadable, unparsable and partly faulty. The last two go through
 * KeepDamagedFile; when reading or setting aside fails, a flag is raised that turns each later
 * Save into a no-op.
 */
#include "game/shell/profile/DataFile.h"

#include <exception>
#include <system_error>

#include "game/shell/logging/ILog.h"

namespace crowd {
namespace {

std::string Join(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults)
        text += (text.empty() ? "" : ", ") + fault;
    return text;
}

}  // namespace

DataFile::DataFile(std::shared_ptr<IFileService> fileService, std::filesystem::path path, ILog& log,
                   std::string content)
    : _fileService(std::move(fileService)), _path(std::move(path)), _log(log), _content(std::move(content)) {}

bool DataFile::Load(const Parser& parse) {
    std::error_code existsError;
    // exists also returns false when the check itself fails, so the file counts as missing only if
    // no error was reported.
    if (!std::filesystem::exists(_path, existsError) && !existsError) {
        _log.InfoF("{0} not found", {_content});
        return false;
    }
    std::string text;
    try {
        // Thrown into the handler below, so a failed check and a failed read end the same way.
        if (existsError)
            throw std::filesystem::filesystem_error("Cannot look at the file", _path, existsError);
        text = _fileService->FileToString(_path);
    } catch (const std::exception& error) {
        _fileLeftAlone = true;
        _log.ErrF("{0} cannot be read ({1}); it is left as it is and not saved while the game runs",
                  {_content, error.what()});
        return false;
    }
    std::vector<std::string> faults;
    try {
        faults = parse(text);
    } catch (const std::exception& error) {
        KeepDamagedFile(storage::SetAside::Move, error.what());
        return false;
    }
    // A copy is enough here: the original stays in place and its good values were already taken by
    // parse, so Load still returns true.
    if (!faults.empty())
        KeepDamagedFile(storage::SetAside::Copy, Join(faults) + "; read as missing");
    return true;
}

void DataFile::Save(std::string_view text) {
    if (_fileLeftAlone)
        return;  // logged when the file was read
    try {
        _fileService->StringToFile(text, _path);
    } catch (const std::exception& error) {
        _log.ErrF("{0} not saved: {1}", {_content, error.what()});
    }
}

void DataFile::KeepDamagedFile(storage::SetAside how, std::string_view fault) {
    try {
        const std::filesystem::path keptAs = storage::SetAsideDamagedFile(_path, how);
        _log.ErrF("{0} damaged ({1}); kept as {2}", {_content, fault, keptAs.string()});
    } catch (const std::exception& error) {
        // The damaged file still stands at _path as the only copy, and a save would replace it.
        _fileLeftAlone = true;
        _log.ErrF("{0} damaged ({1}) and it cannot be set aside ({2}); it is not saved while the game runs",
                  {_content, fault, error.what()});
    }
}

}  // namespace crowd
