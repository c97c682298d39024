#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The libraries the CMakeLists.txt files of platform/, game/ and app/ declare, and whether each links
// exactly the project libraries its files include.
namespace layout {

struct Library {
    std::string name;
    std::string folder;                // relative to the repository root, ending in '/'
    std::vector<std::string> sources;  // relative to the folder, as listed
    std::vector<std::string> links;    // every target it links, the project's and others
};

// The libraries declared with `crowd_library`, or with `add_library` and `target_link_libraries`.
std::vector<Library> ReadLibraries(const std::filesystem::path& root);

// One line per project library a library includes without linking it, or links without including
// anything of it. A library's files are its listed sources and the headers of its folder (less
// those of the library folders below it); a library's folder holds what it is included for.
std::vector<std::string> FindDependencyMismatches(const std::filesystem::path& root);

}  // namespace layout
