#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <string>
#include <system_error>

#include "platform/storage/FileSafety.h"

namespace storage {
namespace {

constexpr const char* kLockFileName = ".lock";

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

std::string Describe(const std::filesystem::path& folder, pid_t holder) {
    std::string text = "the data folder " + folder.string() + " is in use by another process";
    if (holder > 0)
        text += " (process " + std::to_string(holder) + ")";
    return text;
}

// The process id the holder wrote, or 0 when there is none yet or that process has ended: the
// id is of the last run of the game that held the folder, and another program may hold it now.
pid_t ReadHolder(int file) {
    std::array<char, 24> text{};
    const ::ssize_t length = ::pread(file, text.data(), text.size() - 1, 0);
    pid_t holder = 0;
    if (length > 0)
        std::from_chars(text.data(), text.data() + length, holder);
    if (holder > 0 && ::kill(holder, 0) != 0 && errno == ESRCH)
        return 0;
    return holder;
}

// Only the message of a second process reads the id, so a failed write costs nothing else.
bool WriteHolder(int file) {
    const std::string text = std::to_string(::getpid()) + "\n";
    return ::ftruncate(file, 0) == 0 &&
           ::pwrite(file, text.data(), text.size(), 0) == static_cast<::ssize_t>(text.size());
}

}  // namespace

FolderInUse::FolderInUse(const std::filesystem::path& folder, pid_t holder)
    : std::runtime_error(Describe(folder, holder)), _holder(holder) {}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / kLockFileName;
    _file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_file < 0)
        Fail("Cannot open the lock file", path, errno);
    while (::flock(_file, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        const pid_t holder = ReadHolder(_file);
        ::close(_file);
        if (error == EWOULDBLOCK)
            throw FolderInUse(folder, holder);
        Fail("Cannot lock the file", path, error);
    }
    [[maybe_unused]] const bool named = WriteHolder(_file);
    RemoveLeftTemporaryFiles(folder);
}

DataFolderLock::~DataFolderLock() {
    ::close(_file);  // releases the lock
}

}  // namespace storage
