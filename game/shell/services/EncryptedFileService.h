#pragma once

#include <stdexcept>

#include "game/shell/services/IFileService.h"

namespace crowd {

class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A file service for encrypted files that does not exist yet: every operation raises
// NotImplementedError.
class EncryptedFileService final : public IFileService {
public:
    std::string FileToString(const std::filesystem::path& path) override;
    void StringToFile(std::string_view data, const std::filesystem::path& path) override;
};

}  // namespace crowd
