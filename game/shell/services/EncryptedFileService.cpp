/*
 * Throws from both file operations before touching the path or the data, so no file is read,
 * created or changed.
 */
#include "game/shell/services/EncryptedFileService.h"

namespace crowd {

std::string EncryptedFileService::FileToString(const std::filesystem::path&) {
    throw NotImplementedError("EncryptedFileService::FileToString is not implemented");
}

void EncryptedFileService::StringToFile(std::string_view, const std::filesystem::path&) {
    throw NotImplementedError("EncryptedFileService::StringToFile is not implemented");
}

}  // namespace crowd
