#include "game/shell/services/FileService.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "game/shell/services/ByteOrderMark.h"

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

void FileService::StringToFile(std::string_view data, const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";

    errno = 0;
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        Fail("Cannot create the file", temporary, errno);
    const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size() &&
                         std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    std::error_code ignored;
    if (!written || !closed) {
        std::filesystem::remove(temporary, ignored);
        Fail("Cannot write the file", path, writeError != 0 ? writeError : errno);
    }

    std::error_code renameError;
    std::filesystem::rename(temporary, path, renameError);
    if (renameError) {
        std::filesystem::remove(temporary, ignored);
        throw std::filesystem::filesystem_error("Cannot replace the file", path, renameError);
    }
}

}  // namespace crowd
