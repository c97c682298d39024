/*
 * Collects the quoted includes of the project's sources by walking the folders and matching each
 * file line by line. Includer and included file both end up as normalised paths relative to the
 * root, which lets OwningFolder find their folder by comparing prefixes alone.
 */
#include "tests/layout/SourceIncludes.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace layout {
namespace {

std::string Resolve(const std::filesystem::path& root, const std::string& includer,
                    const std::string& named) {
    auto sibling = std::filesystem::path(includer).parent_path() / named;
    // A file beside the includer wins: "navigation/Path.h" in platform/engine/Scene.cpp becomes
    // "platform/engine/navigation/Path.h" if that exists. Otherwise the name is returned as
    // relative to the root, without a check that it exists.
    if (std::filesystem::exists(root / sibling))
        return sibling.lexically_normal().generic_string();
    return std::filesystem::path(named).lexically_normal().generic_string();
}

std::vector<std::string> SourceFiles(const std::filesystem::path& root) {
    std::vector<std::string> files;
    for (const char* folder : kProjectFolders) {
        if (!std::filesystem::exists(root / folder))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                files.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<Include> ProjectIncludes(const std::filesystem::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> includes;
    for (const std::string& includer : SourceFiles(root)) {
        std::ifstream file(root / includer);
        std::string line;
        std::smatch match;
        while (std::getline(file, line)) {
            if (std::regex_search(line, match, include))
                includes.push_back({includer, Resolve(root, includer, match[1].str())});
        }
    }
    return includes;
}

std::string_view OwningFolder(std::string_view path, const std::vector<std::string_view>& folders) {
    std::string_view owner;
    for (std::string_view folder : folders) {
        // The result is a view into the caller's folder text, so that text must outlive it.
        if (path.starts_with(folder) && folder.size() > owner.size())
            owner = folder;
    }
    return owner;
}

}  // namespace layout
