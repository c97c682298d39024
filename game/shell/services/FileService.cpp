#include "game/shell/services/FileService.h"

#include "game/shell/services/ByteOrderMark.h"
#include "platform/storage/FileSafety.h"

namespace crowd {

std::string FileService::FileToString(const std::filesystem::path& path) {
    return DecodeByByteOrderMark(storage::ReadWholeFile(path));
}

// Atomic: an interrupted or failed write leaves the old content whole.
void FileService::StringToFile(std::string_view data, const std::filesystem::path& path) {
    storage::WriteFileAtomically(path, data);
}

}  // namespace crowd
