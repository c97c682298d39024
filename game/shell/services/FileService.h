#pragma once

#include "game/shell/services/IFileService.h"

namespace crowd {

// Reads text as UTF-8 unless a byte-order mark names another Unicode encoding, and writes UTF-8
// without one. A write goes to a temporary file in the same folder, flushed to the disk and then
// renamed over the old file, so a failed or interrupted save never leaves a half-written file.
class FileService final : public IFileService {
public:
    std::string FileToString(const std::filesystem::path& path) override;
    void StringToFile(std::string_view data, const std::filesystem::path& path) override;
};

}  // namespace crowd
