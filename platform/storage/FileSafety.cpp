/*
 * Reads, replaces, sets aside and cleans up files through POSIX calls, turning failures into
 * filesystem_error. A write goes to a uniquely named temporary file, which is flushed, closed and
 * renamed over the target before the folder is flushed; that order is what keeps a whole file
 * under the target name. The temporary name format is shared by the code that creates such files
 * and the code that later recognises leftovers, so both must change together. One process-wide
 * flag decides whether replacing and setting aside may touch the disk.
 */
#include "platform/storage/FileSafety.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

namespace storage {
namespace {

std::atomic<bool> writesAllowed{true};
std::atomic<unsigned> temporaryCount{0};

// A temporary file is "<file>.tmp-<process>-<n>".
constexpr std::string_view kTemporaryMark = ".tmp-";

// An error of 0 becomes EIO, so the exception does not carry a code that means success.
[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(
        what, path, std::error_code(error != 0 ? error : EIO, std::generic_category()));
}

// Sixteen characters without colons, to the second. Two calls within one second give the same
// text, which is why SetAsideDamagedFile also needs a numeric suffix.
std::string UtcTimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
    return text.data();
}

// A new file beside `path` that no other write uses: the process id and a counter tell the writes
// apart, and the exclusive create skips a name left behind by a process that was killed.
int CreateTemporaryFile(const std::filesystem::path& path, std::filesystem::path& temporary) {
    const std::string prefix = std::string(kTemporaryMark) + std::to_string(::getpid()) + "-";
    for (;;) {
        // Each pass starts again from the bare path, because += would otherwise append a second
        // suffix to the name just refused.
        temporary = path;
        temporary += prefix + std::to_string(temporaryCount++);
        const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a taken name is worth another try. Any other failure returns the negative handle
        // with errno still set, and the callers read errno from there.
        if (file >= 0 || errno != EEXIST)
            return file;
    }
}

// The last mark counts, and both numbers must be plain digits: "save.json.tmp-412-7" leaves
// "412-7" and matches, while "notes.tmp-old" has no dash and "a.tmp-1-2-3" leaves "2-3" as its
// second number, so both are refused. A mark at position 0 has no file name before it and is
// refused too.
bool IsTemporaryFileName(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0)
        return false;
    const std::string_view numbers = name.substr(mark + kTemporaryMark.size());
    const std::size_t dash = numbers.find('-');
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && digits(numbers.substr(0, dash)) &&
           digits(numbers.substr(dash + 1));
}

// write may accept only part of the bytes, so the loop drops what was taken and goes on. A result
// of 0 counts as failure, since retrying it could loop forever. Empty input succeeds without a
// call.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ::ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable. A file system that cannot flush a folder says EINVAL; it keeps
// its names by other means.
void FlushFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which open would refuse; it means the current
    // folder.
    const std::filesystem::path opened = folder.empty() ? "." : folder;
    const int handle = ::open(opened.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        Fail("Cannot open the folder", opened, errno);
    const bool flushed = ::fsync(handle) == 0 || errno == EINVAL;
    // Saved before close, which may change errno.
    const int error = errno;
    ::close(handle);
    if (!flushed)
        Fail("Cannot flush the folder", opened, error);
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        Fail("Cannot open the file", path, errno);
    std::string bytes;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ::ssize_t count = ::read(file, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        // A folder in place of the file usually gets past open and fails here with EISDIR.
        if (count < 0) {
            const int error = errno;
            ::close(file);
            Fail("Cannot read the file", path, error);
        }
        if (count == 0)
            break;
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    ::close(file);
    return bytes;
}

std::size_t RemoveLeftTemporaryFiles(const std::filesystem::path& folder) {
    std::size_t removed = 0;
    // With an error code passed in, a folder that cannot be opened yields an empty iteration and a
    // result of 0 instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;  // one that cannot go stays; nothing reads it
        if (entry.is_regular_file(ignored) && IsTemporaryFileName(entry.path().filename().string()) &&
            std::filesystem::remove(entry.path(), ignored))
            ++removed;
    }
    return removed;
}

void CheckFolderWritable(const std::filesystem::path& folder) {
    std::filesystem::path temporary;
    // The name takes the usual temporary form, such as ".write-check.tmp-412-7", so
    // RemoveLeftTemporaryFiles also clears one left by a killed process.
    const int file = CreateTemporaryFile(folder / ".write-check", temporary);
    if (file < 0)
        Fail("Cannot make a file in the folder", folder, errno);
    ::close(file);
    std::filesystem::remove(temporary);
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    if (!WritesAllowed())
        return;
    std::filesystem::path temporary;
    const int file = CreateTemporaryFile(path, temporary);
    if (file < 0)
        Fail("Cannot create the file", temporary, errno);
    // The data must reach the disk before the rename; otherwise a power loss could leave the new
    // name pointing at incomplete content.
    const bool written = WriteAll(file, bytes) && ::fsync(file) == 0;
    const int writeError = errno;
    const bool closed = ::close(file) == 0;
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
    // The new content is already in place here, so an exception from this step does not mean the
    // old file is still there.
    FlushFolder(path.parent_path());
}

std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& path, SetAside how) {
    // Refuses with an exception rather than returning quietly, because the caller expects the path
    // of a kept file.
    if (!WritesAllowed())
        Fail("Saving is off for this run; cannot set aside", path, EROFS);
    std::filesystem::path base = path;
    base += ".corrupt-" + UtcTimeStamp();
    std::filesystem::path target = base;
    // Tries the plain stamped name first, then the same name with "-1", "-2" and so on until one
    // is free.
    for (int n = 1; std::filesystem::exists(target); ++n) {
        target = base;
        // Two appends: g++ 12 at -O3 sees a false overlap in `"-" + std::to_string(n)` (-Wrestrict).
        target += "-";
        target += std::to_string(n);
    }
    if (how == SetAside::Move)
        std::filesystem::rename(path, target);
    else
        std::filesystem::copy_file(path, target);
    return target;
}

void AllowWrites(bool allowed) {
    writesAllowed = allowed;
}

bool WritesAllowed() {
    return writesAllowed;
}

}  // namespace storage
