/*
 * Readies the player's folder in a fixed order: take the lock, test that the folder can be
 * written, then read the stored files that exist. The first step to fail writes its message to
 * `err` and ends the call with false. The lock is built in the caller's optional, so it outlives
 * the call, even when a later step fails. A run without saving returns before the first step and
 * leaves that optional untouched.
 */
#include "app/DataFolder.h"

#include <exception>
#include <ostream>
#include <string>

#include "game/shell/profile/StoredFiles.h"
#include "platform/storage/FileSafety.h"

namespace crowd {
namespace {

constexpr const char* kWaysOut =
    "choose another folder with --data-dir, or play without saving with --no-save";

// Why a file operation failed, without the library's wording around it.
std::string ReasonOf(const std::exception& error) {
    const auto* fileError = dynamic_cast<const std::filesystem::filesystem_error*>(&error);
    // The what() of a filesystem_error also carries the paths, which the callers' messages name
    // themselves.
    return fileError != nullptr ? fileError->code().message() : error.what();
}

// Raises std::filesystem::filesystem_error naming the first stored file that exists and cannot be read.
void CheckStoredFilesReadable(const std::filesystem::path& folder) {
    for (const char* name : kStoredFiles) {
        const std::filesystem::path file = folder / name;
        std::error_code unknown;  // the read says why
        // A missing file leaves `unknown` clear and is skipped. When the check itself fails,
        // exists() returns false with `unknown` set, so the file is read anyway and that read
        // raises the reason.
        if (std::filesystem::exists(file, unknown) || unknown)
            storage::ReadWholeFile(file);
    }
}

}  // namespace

bool PrepareDataFolder(const std::filesystem::path& folder, bool save,
                       std::optional<storage::DataFolderLock>& lock, std::ostream& err) {
    if (!save) {
        storage::AllowWrites(false);
        return true;
    }
    try {
        lock.emplace(folder);
    } catch (const storage::FolderInUse& error) {
        err << "crowd: " << error.what() << ". Close that game, " << kWaysOut << ".\n";
        return false;
    } catch (const std::exception& error) {
        err << "crowd: the data folder " << folder.string() << " cannot be used (" << ReasonOf(error) << "); "
            << kWaysOut << ".\n";
        return false;
    }
    try {
        storage::CheckFolderWritable(folder);
    } catch (const std::exception& error) {
        err << "crowd: the data folder " << folder.string() << " cannot be written (" << ReasonOf(error)
            << "); " << kWaysOut << ".\n";
        return false;
    }
    try {
        CheckStoredFilesReadable(folder);
    } catch (const std::filesystem::filesystem_error& error) {
        err << "crowd: " << error.path1().string() << " cannot be read (" << ReasonOf(error)
            << "); it is left as it is. Make it readable, " << kWaysOut << ".\n";
        return false;
    }
    return true;
}

}  // namespace crowd
