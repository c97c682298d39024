#pragma once

#include <filesystem>
#include <string_view>

namespace storage {

// Replaces the whole file at `path` with `bytes`: they go to a new temporary file in the same folder
// (its name is this write's own, so writers never share one), are flushed to the disk, the temporary
// file is renamed over the old one and the folder is flushed, so that an interrupted or failed write
// leaves the old file whole and a completed one stays after a power loss. Raises
// std::filesystem::filesystem_error naming the file on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

enum class SetAside { Move, Copy };

// Keeps a damaged file where nothing overwrites it: moves or copies it to
// "<path>.corrupt-<UTC time>" (with "-<n>" added when that name is taken) and returns the new path.
// Raises std::filesystem::filesystem_error when that is impossible.
std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& path, SetAside how);

// Whether this process changes files through the two calls above (on by default). A run that plays
// without saving turns it off: WriteFileAtomically then writes nothing and SetAsideDamagedFile
// refuses, so every file stays as it is.
void AllowWrites(bool allowed);
bool WritesAllowed();

}  // namespace storage
