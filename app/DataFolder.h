#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "platform/storage/DataFolderLock.h"

namespace crowd {

// Readies the data folder for a run, or says in one line to `err` why the run cannot use it, and
// returns false then. A saving run locks the folder (one run per folder; the lock also clears what
// killed saves left behind), makes sure that files can be made in it, and that each stored file
// there can be read: one that exists but cannot be read (no permission, a folder in its place, an
// I/O error) may hold the player's progress, so the run stops before anything is written and the
// file stays as it is. A run without saving does none of this and turns every write off.
bool PrepareDataFolder(const std::filesystem::path& folder, bool save,
                       std::optional<storage::DataFolderLock>& lock, std::ostream& err);

}  // namespace crowd
