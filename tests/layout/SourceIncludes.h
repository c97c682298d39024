#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The quoted includes of the project's own code, read from the source tree. Paths are relative to the
// repository root, with forward slashes.
namespace layout {

// The folders of the project's own code.
inline constexpr std::array<const char*, 3> kProjectFolders = {"platform", "game", "app"};

struct Include {
    std::string includer;
    std::string included;
};

// Every quoted include of every header and source in platform/, game/ and app/, each resolved to the
// file it names: relative to the including file's folder when such a file exists there, otherwise
// relative to the root. Sorted by includer, then in file order.
std::vector<Include> ProjectIncludes(const std::filesystem::path& root);

// Of `folders` (each ending in '/'), the longest that holds `path`; empty when none does.
std::string_view OwningFolder(std::string_view path, const std::vector<std::string_view>& folders);

}  // namespace layout
