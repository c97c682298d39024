#include "game/shell/services/FileService.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "game/shell/services/ByteOrderMark.h"
#include "platform/storage/FileSafety.h"

namespace crowd {
namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(
        what, path, std::error_code(error != 0 ? error : EIO, std::generic_category()));
}

}  // namespace

std::string FileService::FileToString(const std::filesystem::path& path) {
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        Fail("Cannot open the file", path, errno);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        Fail("Cannot read the file", path, errno);
    return DecodeByByteOrderMark(std::move(bytes));
}

// Atomic: an interrupted or failed write leaves the old content whole.
void FileService::StringToFile(std::string_view data, const std::filesystem::path& path) {
    storage::WriteFileAtomically(path, data);
}

}  // namespace crowd
