#include "tests/layout/IncludeDirections.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>

namespace layout {
namespace {

bool StartsWithAny(std::string_view path, const std::vector<std::string_view>& prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [path](std::string_view prefix) { return path.starts_with(prefix); });
}

// A folder either names the only folders it may include (itself always among them) or the
// folders it must never include. The lists are vectors: an initializer_list member would point
// at arrays that end with the rule's initialisation.
struct Rule {
    std::string_view folder;
    std::vector<std::string_view> only;
    std::vector<std::string_view> never;
    std::string_view reason;
};

// Every rule whose folder holds a file applies to it.
const std::array<Rule, 6> kRules = {
    Rule{"platform/", {"platform/"}, {}, "the platform never includes the game"},
    Rule{"game/ecs/", {"game/ecs/", "platform/"}, {}, "the data model includes only the platform"},
    Rule{"game/shell/logging/", {"game/shell/logging/", "platform/"}, {}, "logging stands alone"},
    Rule{"game/gameplay/",
         {},
         {"game/ui/", "game/wiring/"},
         "the gameplay never includes the screens or the wiring"},
    Rule{"game/ui/", {}, {"game/wiring/"}, "the screens never include the wiring"},
    Rule{"game/", {}, {"app/"}, "only the executable includes itself"},
};

const std::array kCheckedFolders = {"platform", "game", "app"};

// The repository path an include names: relative to the including file's folder when such a file
// exists there, otherwise relative to the root.
std::string Resolve(const std::filesystem::path& root, const std::string& includer,
                    const std::string& named) {
    auto sibling = std::filesystem::path(includer).parent_path() / named;
    if (std::filesystem::exists(root / sibling))
        return sibling.lexically_normal().generic_string();
    return std::filesystem::path(named).lexically_normal().generic_string();
}

}  // namespace

std::optional<std::string> ForbiddenBecause(std::string_view includer, std::string_view included) {
    for (const Rule& rule : kRules) {
        if (!includer.starts_with(rule.folder))
            continue;
        bool outsideOnly = rule.only.size() > 0 && !StartsWithAny(included, rule.only);
        if (outsideOnly || StartsWithAny(included, rule.never))
            return std::string(rule.reason);
    }
    return std::nullopt;
}

std::vector<std::string> FindForbiddenIncludes(const std::filesystem::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> lines;
    for (const char* folder : kCheckedFolders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            std::string includer = entry.path().lexically_relative(root).generic_string();
            std::ifstream file(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(file, line)) {
                if (!std::regex_search(line, match, include))
                    continue;
                std::string included = Resolve(root, includer, match[1].str());
                if (auto reason = ForbiddenBecause(includer, included))
                    lines.push_back(includer + " includes " + included + ": " + *reason);
            }
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace layout
