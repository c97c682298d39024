/*
 * Holds the table of include rules and answers questions about it. A path is matched to the rule
 * of its owning folder, and an include passes when both files share a rule or the included path
 * lies under a folder the includer's rule lists. One check applies this to the includes found in
 * the source tree; another treats the rules as a graph and searches it depth-first for a cycle.
 * Rules are compared by address, so the code works with pointers into the table and never with
 * copies.
 */
#include "tests/layout/IncludeDirections.h"

#include <algorithm>
#include <map>

#include "tests/layout/SourceIncludes.h"

namespace layout {
namespace {

// A library folder and the folders it may include besides itself (a folder in the list covers the
// folders below it). The lists are vectors: an initializer_list member would point at arrays that
// end with the rule's initialisation.
struct Rule {
    // Ends in '/', so that a prefix match cannot take "game/ecsother/" for "game/ecs/". One rule's
    // folder may lie inside another's, as the skins do inside the profile; the inner folder then
    // follows its own rule.
    std::string_view folder;
    // Prefixes of allowed paths. An entry need not be a rule's folder: "platform/" has no rule of
    // its own and stands for the platform libraries together.
    std::vector<std::string_view> mayInclude;
    // Becomes the end of the line that reports a forbidden include, so it should read as an
    // explanation.
    std::string_view reason;
};

constexpr std::string_view kPlatform = "platform/";
constexpr std::string_view kModel = "game/ecs/";
constexpr std::string_view kShell = "game/shell/";
constexpr std::string_view kLogging = "game/shell/logging/";
constexpr std::string_view kSettings = "game/shell/settings/";
constexpr std::string_view kSignalRecords = "game/shell/signals/";
constexpr std::string_view kServices = "game/shell/services/";
// Covers the skins folder below it too. A rule that lists this prefix may include the skins, while
// the profile's own rule does not list it and so may not.
constexpr std::string_view kProfile = "game/shell/profile/";
constexpr std::string_view kGameplay = "game/gameplay/";
constexpr std::string_view kScripts = "game/gameplay/scripts/";
constexpr std::string_view kViews = "game/gameplay/views/";

// From the bottom up: the platform, the data model, the shell (records, services, profile, scenes),
// the gameplay (scripts and views, movement, the systems' areas, the runner), the screens, the
// wiring and the executable.
const Rule kRules[] = {
    Rule{"platform/contracts/", {}, "the contract checks stand alone"},
    Rule{
        "platform/ecs/", {"platform/contracts/"}, "the entity framework stands on the contract checks alone"},
    Rule{"platform/signals/", {}, "the signal bus stands alone"},
    Rule{"platform/storage/", {}, "the preference store stands alone"},
    Rule{"platform/input/", {}, "input mapping stands alone"},
    Rule{"platform/handles/", {}, "the handle table stands alone"},
    Rule{"platform/routines/", {"platform/handles/"}, "the scheduler stands on the handle table alone"},
    Rule{"platform/di/", {"platform/signals/"}, "the container knows only the bus"},
    Rule{"platform/engine/",
         {"platform/ecs/", "platform/contracts/"},
         "the engine stands on the entity framework and the contract checks"},
    Rule{"platform/binding/",
         {"platform/engine/", "platform/signals/"},
         "binding sits on the engine and the bus"},
    Rule{"platform/tween/",
         {"platform/engine/", "platform/handles/"},
         "tweens sit on the engine and the handles"},
    Rule{"platform/sdk/",
         {"platform/engine/", "platform/storage/"},
         "the SDKs sit on the engine and the store"},
    Rule{"platform/render/", {"platform/engine/", "platform/input/"}, "drawing sits on the engine and input"},
    Rule{kModel, {kPlatform}, "the data model includes only the platform"},
    Rule{kLogging, {kPlatform}, "logging stands alone"},
    Rule{kSettings, {kPlatform}, "the settings records include only the platform"},
    Rule{kSignalRecords, {kPlatform}, "the signal records include only the platform"},
    Rule{kServices, {kLogging, kSettings, kSignalRecords, kPlatform}, "the services sit below the profile"},
    Rule{kProfile,
         {kLogging, kServices, kSettings, kSignalRecords, kPlatform},
         "the profile sits below its skins"},
    Rule{"game/shell/profile/skins/",
         {kModel, kProfile, kLogging, kServices, kSettings, kSignalRecords, kPlatform},
         "the skins sit below the gameplay"},
    Rule{"game/shell/input/",
         {kLogging, kSettings, kSignalRecords, kPlatform},
         "input sits below the gameplay"},
    Rule{"game/shell/scenes/",
         {kModel, kProfile, kLogging, kServices, kSettings, kSignalRecords, kPlatform},
         "the scenes sit below the gameplay"},
    Rule{kScripts, {kModel, kShell, kPlatform}, "the scene scripts sit below the systems and movement"},
    Rule{kViews, {kModel, kShell, kPlatform}, "the views sit below the systems"},
    Rule{
        "game/gameplay/movement/", {kModel, kScripts, kShell, kPlatform}, "movement sits beside the systems"},
    Rule{"game/gameplay/systems/match/", {kModel, kShell, kPlatform}, "the match is the first of the areas"},
    Rule{"game/gameplay/systems/spawn/",
         {kModel, kScripts, kViews, "game/gameplay/systems/match/", kShell, kPlatform},
         "spawning follows the match"},
    Rule{"game/gameplay/systems/reset/",
         {kModel, kScripts, kViews, "game/gameplay/systems/spawn/", kShell, kPlatform},
         "a reset follows spawning"},
    Rule{"game/gameplay/systems/crowd/", {kModel, kShell, kPlatform}, "the crowd depends on no other area"},
    Rule{"game/gameplay/systems/camera/",
         {kModel, kViews, kShell, kPlatform},
         "the camera depends on no other area"},
    Rule{"game/gameplay/systems/minimap/",
         {kModel, kShell, kPlatform},
         "the minimap depends on no other area"},
    Rule{"game/gameplay/runner/",
         {kModel, kGameplay, kShell, kPlatform},
         "the runner sits above the systems it runs"},
    Rule{"game/ui/screens/", {kModel, kGameplay, kShell, kPlatform}, "the screens never include the wiring"},
    Rule{"game/ui/bindings/", {"game/ui/screens/", kPlatform}, "the bindings see only the screens"},
    Rule{"game/wiring/", {"game/", kPlatform}, "only the executable includes itself"},
    Rule{"app/", {"game/", kPlatform}, "the executable sees everything"},
};

// The result points into kRules, so two paths belong to the same library exactly when their
// pointers are equal. Null means that no rule covers the path.
const Rule* RuleOf(std::string_view path) {
    // Filled on the first call and kept. The views point at string literals, so they stay valid;
    // the first call has to come after kRules is initialised.
    static const std::vector<std::string_view> folders = RuleFolders();
    std::string_view folder = OwningFolder(path, folders);
    auto rule = std::find_if(std::begin(kRules), std::end(kRules),
                             [folder](const Rule& r) { return r.folder == folder; });
    return rule == std::end(kRules) ? nullptr : &*rule;
}

// Whether `from` lets its folder include some file of `to`'s folder.
bool Reaches(const Rule& from, const Rule& to) {
    // An entry can be wider or narrower than a rule's folder. "platform/" reaches "platform/ecs/"
    // by the prefix test; an entry for a subfolder without its own rule reaches the rule that owns
    // it through RuleOf.
    return std::any_of(from.mayInclude.begin(), from.mayInclude.end(), [&to](std::string_view allowed) {
        return to.folder.starts_with(allowed) || RuleOf(allowed) == &to;
    });
}

// Depth-first search from `rule`: the chain of folders that returns to one on `path`, if any.
std::optional<std::string> CycleFrom(const Rule& rule, std::vector<const Rule*>& path,
                                     std::map<const Rule*, bool>& finished) {
    // Meeting a folder that is still on the path closes a cycle. The text starts at that folder
    // and leaves out what led to it: with a, b, c on the path and b met again, it is "b -> c ->
    // b".
    if (auto onPath = std::find(path.begin(), path.end(), &rule); onPath != path.end()) {
        std::string cycle;
        for (auto step = onPath; step != path.end(); ++step)
            cycle += std::string((*step)->folder) + " -> ";
        return cycle + std::string(rule.folder);
    }
    // A finished folder was searched to the end without a cycle, so a second visit could find
    // nothing new. A folder not seen before gets a false entry from the lookup.
    if (finished[&rule])
        return std::nullopt;
    path.push_back(&rule);
    for (const Rule& next : kRules) {
        // A rule may cover its own folder: the runner lists "game/gameplay/", which contains it.
        // Without the first test that would count as a cycle.
        if (&next == &rule || !Reaches(rule, next))
            continue;
        // Leaves `path` as it is, which does no harm because each caller returns the cycle at
        // once.
        if (auto cycle = CycleFrom(next, path, finished))
            return cycle;
    }
    // Popped when the search below has ended; otherwise a sibling that reaches this folder would
    // be taken for a cycle.
    path.pop_back();
    finished[&rule] = true;
    return std::nullopt;
}

}  // namespace

// In table order, not sorted. The views point at the literals in the table and outlive the
// returned vector.
std::vector<std::string_view> RuleFolders() {
    std::vector<std::string_view> folders;
    for (const Rule& rule : kRules)
        folders.push_back(rule.folder);
    return folders;
}

std::optional<std::string> ForbiddenBecause(std::string_view includer, std::string_view included) {
    const Rule* rule = RuleOf(includer);
    // A file without a rule is refused whatever it includes, even from its own folder, so a new
    // folder cannot go unnoticed.
    if (rule == nullptr)
        return "its folder has no include rule";
    // Compares rules, not path prefixes: a profile file including a skins file has a different
    // rule and goes on to the list below.
    if (RuleOf(included) == rule)
        return std::nullopt;
    // For platform/engine/Scene.cpp, "platform/ecs/Entity.h" starts with the listed
    // "platform/ecs/" and passes. "game/ecs/Contexts.h" starts with neither entry, so the engine's
    // reason is returned.
    bool allowed = std::any_of(rule->mayInclude.begin(), rule->mayInclude.end(),
                               [included](std::string_view folder) { return included.starts_with(folder); });
    return allowed ? std::nullopt : std::optional<std::string>(rule->reason);
}

std::vector<std::string> FindForbiddenIncludes(const std::filesystem::path& root) {
    std::vector<std::string> lines;
    for (const Include& include : ProjectIncludes(root)) {
        // A value here means the include is forbidden; allowed ones add no line.
        if (auto reason = ForbiddenBecause(include.includer, include.included))
            lines.push_back(include.includer + " includes " + include.included + ": " + *reason);
    }
    // Makes the report independent of the order in which the files were read.
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::optional<std::string> FindRuleCycle() {
    std::vector<const Rule*> path;
    std::map<const Rule*, bool> finished;
    // One start may not reach the whole graph, so each rule gets its turn. The shared `finished`
    // map keeps a folder from being searched twice, and `path` is empty again after each search
    // without a cycle.
    for (const Rule& rule : kRules) {
        if (auto cycle = CycleFrom(rule, path, finished))
            return cycle;
    }
    return std::nullopt;
}

}  // namespace layout
