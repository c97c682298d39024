#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/services/IFileService.h"
#include "platform/storage/FileSafety.h"

namespace crowd {

class ILog;

// One of the player's files in the data directory, read and written whole. A missing file is
// normal. A file that cannot be parsed is moved aside as "<name>.corrupt-<time>" and read as missing;
// one in which the parser found faults (keys of the wrong type or out of range) is copied aside the
// same way and read without them. A file that exists but cannot be read (no permission, a folder in
// its place, an I/O error) may hold whole data: it is left as it is and read as missing. Each case
// logs one error line, so the player's data is never overwritten unseen; when the file cannot be
// set aside, or could not be read, nothing is saved while the game runs (a saving run stops at
// start on an unreadable file before it gets here). Saves go through the file service, which writes
// atomically; a failed save is logged and the game goes on.
class DataFile {
public:
    // Reads the text of the file: returns the faults it found, and raises an exception when the text
    // cannot be read at all.
    using Parser = std::function<std::vector<std::string>(const std::string& text)>;

    // `content` names what the file holds in the log lines ("Player data"); `log` writes them.
    DataFile(std::shared_ptr<IFileService> fileService, std::filesystem::path path, ILog& log,
             std::string content);

    // False when there is no file, or none that could be read or parsed; true once `parse` has read it.
    bool Load(const Parser& parse);
    void Save(std::string_view text);

    const std::filesystem::path& path() const { return _path; }

private:
    void KeepDamagedFile(storage::SetAside how, std::string_view fault);

    std::shared_ptr<IFileService> _fileService;
    std::filesystem::path _path;
    ILog& _log;
    std::string _content;
    bool _fileLeftAlone = false;  // unreadable or damaged, and not set aside: never saved over
};

}  // namespace crowd
