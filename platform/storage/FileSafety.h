#pragma once

#include <filesystem>
#include <string_view>

namespace storage {

// Replaces the whole file at `path` with `bytes`: they go to a temporary file in the same folder,
// are flushed to the disk, and the temporary file is renamed over the old one, so an interrupted
// or failed write leaves the old file whole. Raises std::filesystem::filesystem_error naming the
// file on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

enum class SetAside { Move, Copy };

// Keeps a damaged file where nothing overwrites it: moves or copies it to
// "<path>.corrupt-<UTC time>" (with "-<n>" added when that name is taken) and returns the new path.
// Raises std::filesystem::filesystem_error when that is impossible.
std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& path, SetAside how);

}  // namespace storage
