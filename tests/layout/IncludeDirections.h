#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The directions in which the source folders may include one another: each library folder names the
// folders it may include besides itself. Paths are relative to the repository root, with forward
// slashes; folders end in '/'.
namespace layout {

// Why `includer` may not include `included`, or none when the include is allowed.
std::optional<std::string> ForbiddenBecause(std::string_view includer, std::string_view included);

// One line per forbidden include in the project's own code (platform/, game/, app/), each naming
// the including file, the included file and the rule.
std::vector<std::string> FindForbiddenIncludes(const std::filesystem::path& root);

// The folders that have a rule, one per library.
std::vector<std::string_view> RuleFolders();

// A chain of folders, each allowed to include the next, that returns to its first ("a -> b -> a");
// none when the rules leave the folders in layers.
std::optional<std::string> FindRuleCycle();

}  // namespace layout
