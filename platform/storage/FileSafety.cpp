#include "platform/storage/FileSafety.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>

namespace storage {
namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(
        what, path, std::error_code(error != 0 ? error : EIO, std::generic_category()));
}

std::string UtcTimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";

    errno = 0;
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        Fail("Cannot create the file", temporary, errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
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

std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& path, SetAside how) {
    std::filesystem::path base = path;
    base += ".corrupt-" + UtcTimeStamp();
    std::filesystem::path target = base;
    for (int n = 1; std::filesystem::exists(target); ++n) {
        target = base;
        target += "-" + std::to_string(n);
    }
    if (how == SetAside::Move)
        std::filesystem::rename(path, target);
    else
        std::filesystem::copy_file(path, target);
    return target;
}

}  // namespace storage
