#pragma once

#include <sys/types.h>

#include <filesystem>
#include <stdexcept>

namespace storage {

// Another process holds the lock of the data folder.
class FolderInUse : public std::runtime_error {
public:
    // `holder` is 0 when it is not known: the holder has not written its process id yet, or the
    // process named in the file has ended (another program holds the lock).
    FolderInUse(const std::filesystem::path& folder, pid_t holder);

    pid_t holder() const { return _holder; }

private:
    pid_t _holder;
};

// One process at a time per data folder: the lock is held from construction to destruction. It is
// the kernel's advisory lock on "<folder>/.lock" (made, with the folder, when missing), so it goes
// with its process however that ends and never goes stale; the file names the holding process for
// the message of the next one that asks. Holding the lock proves that no other write is under way,
// so the temporary files that killed writes left in the folder are removed once it is taken.
class DataFolderLock {
public:
    // Raises FolderInUse when another holder (another process, or another lock of this one) has the
    // folder, and std::filesystem::filesystem_error when the lock file cannot be made or locked.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _file;
};

}  // namespace storage
