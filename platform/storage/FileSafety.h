#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace storage {

// Replaces the whole file at `path` with `bytes`: they go to a new temporary file in the same folder
// (its name is this write's own, so writers never share one), are flushed to the disk, the temporary
// file is renamed over the old one and the folder is flushed, so that an interrupted or failed write
// leaves the old file whole and a completed one stays after a power loss. Raises
// std::filesystem::filesystem_error naming the file on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole content of the file at `path`. Raises std::filesystem::filesystem_error naming the file
// and the reason when it cannot be read: no file (ENOENT), no permission, a folder in its place
// (EISDIR), an I/O error.
std::string ReadWholeFile(const std::filesystem::path& path);

// Removes from `folder` the temporary files of writes that were killed half-way (named as
// WriteFileAtomically names them, "<file>.tmp-<process>-<n>"), and returns how many went. Only for a
// folder that no write uses at the time: one whose DataFolderLock is held.
std::size_t RemoveLeftTemporaryFiles(const std::filesystem::path& folder);

// Makes a temporary file in `folder` as a write would, and removes it again. Raises
// std::filesystem::filesystem_error naming the folder when no file can be made there.
void CheckFolderWritable(const std::filesystem::path& folder);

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
