#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace crowd {

// Whole text files. A file that cannot be read or written raises std::filesystem::filesystem_error
// naming it.
class IFileService {
public:
    virtual ~IFileService() = default;

    virtual std::string FileToString(const std::filesystem::path& path) = 0;
    // Creates the file, or replaces its whole content.
    virtual void StringToFile(std::string_view data, const std::filesystem::path& path) = 0;
};

}  // namespace crowd
