/*
 * Tests the include rules on three levels: single pairs of paths, a small source tree in a
 * temporary folder, and the project itself. The table is also checked for cycles and compared with
 * the folders of the libraries the CMake files declare. The project tests read the source tree at
 * CROWD_SOURCE_DIR, so a new library or include can fail them without a change to the rules.
 */
#include "tests/layout/IncludeDirections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/shell/services/TemporaryFolder.h"
#include "tests/layout/LibraryDependencies.h"

namespace layout {
namespace {

struct IncludeCase {
    const char* includer;
    const char* included;
    // True when ForbiddenBecause is expected to return no reason.
    bool allowed;
};

TEST(IncludeDirectionsTest, FollowsTheFolderRules) {
    // Only the strings count, so the files need not exist. Several pairs test a direction from
    // both ends: spawn may include match but not the reverse, and the skins may include the
    // profile but not the reverse. The navigation file has no rule for its own subfolder and falls
    // under the engine's.
    const IncludeCase cases[] = {
        {"platform/engine/Scene.cpp", "platform/ecs/Entity.h", true},
        {"platform/engine/Scene.cpp", "game/ecs/Contexts.h", false},
        {"game/ecs/GameComponents.h", "platform/engine/Math.h", true},
        {"game/ecs/GameComponents.h", "game/gameplay/views/CharView.h", false},
        {"game/ecs/GameComponents.h", "game/shell/settings/Settings.h", false},
        {"game/shell/logging/LogManager.cpp", "platform/engine/Console.h", true},
        {"game/shell/logging/LogManager.cpp", "game/shell/services/FileService.h", false},
        {"game/gameplay/systems/crowd/TouchedBySystem.cpp", "game/shell/settings/Settings.h", true},
        {"game/gameplay/views/CharPool.h", "game/ui/screens/Screen.h", false},
        {"game/gameplay/runner/EcsSceneInstaller.cpp", "game/wiring/GameSceneInstaller.h", false},
        {"game/ui/screens/Screen.cpp", "game/gameplay/views/CharView.h", true},
        {"game/ui/screens/Screen.cpp", "game/wiring/GameInstaller.h", false},
        {"game/wiring/GameSceneInstaller.cpp", "game/ui/screens/Screen.h", true},
        {"game/shell/profile/SaveLoadController.cpp", "app/GameHost.h", false},
        {"app/GameHost.cpp", "game/wiring/GameInstaller.h", true},
        {"game/shell/scenes/GameSceneController.cpp", "game/gameplay/systems/match/GameTimerSystem.h", false},
        {"game/shell/profile/skins/PlayerCharViews.h", "game/gameplay/views/CharView.h", false},
        {"game/shell/profile/skins/PlayerCharViews.h", "game/shell/profile/PlayerData.h", true},
        {"game/shell/profile/QuestController.h", "game/shell/profile/skins/PlayerCharViews.h", false},
        {"game/gameplay/systems/spawn/SpawnSystem.cpp", "game/gameplay/systems/match/MatchTimer.h", true},
        {"game/gameplay/systems/match/GameTimerSystem.cpp", "game/gameplay/systems/spawn/SpawnSystem.h",
         false},
        {"game/gameplay/systems/crowd/TouchedBySystem.cpp", "game/gameplay/views/CharView.h", false},
        {"platform/engine/navigation/PathFinder.cpp", "platform/engine/Scene.h", true},
        {"platform/routines/Scheduler.cpp", "platform/engine/Scene.h", false},
        {"game/elsewhere/Thing.cpp", "platform/engine/Scene.h", false},
    };
    // The message names the pair, since the comparison alone would print only two booleans.
    for (const IncludeCase& c : cases)
        EXPECT_EQ(!ForbiddenBecause(c.includer, c.included).has_value(), c.allowed)
            << c.includer << " -> " << c.included;
}

TEST(IncludeDirectionsTest, ReportsAForbiddenIncludeOnOneLineNamingBothFiles) {
    crowd::test_support::TemporaryFolder root;
    // The one forbidden include in the tree: the data model's rule lists the platform alone.
    root.Write("game/ecs/Model.h", "#pragma once\n#include \"game/gameplay/views/CharView.h\"\n");
    // Allowed, because the rule for "app/" lists "game/".
    root.Write("app/Main.cpp", "#include \"game/ecs/Model.h\"\n");
    // An include relative to the file's own folder resolves there.
    root.Write("platform/input/Stack.h", "#pragma once\n");
    // The spaces around '#' must not hide the directive. Left as plain "Stack.h", the path would
    // match no allowed prefix and add a second line to the report; resolved to
    // platform/input/Stack.h, it shares the includer's rule.
    root.Write("platform/input/Player.cpp", "  #  include \"Stack.h\"\n#include <vector>\n");

    EXPECT_EQ(FindForbiddenIncludes(root.path()),
              std::vector<std::string>{"game/ecs/Model.h includes game/gameplay/views/CharView.h: the data "
                                       "model includes only the platform"});
}

TEST(IncludeDirectionsTest, AFileOutsideEveryRulesFolderIsReported) {
    // Both files are in the same folder, yet the missing rule is reported first.
    EXPECT_EQ(ForbiddenBecause("game/elsewhere/Thing.cpp", "game/elsewhere/Thing.h"),
              "its folder has no include rule");
}

TEST(IncludeDirectionsTest, TheRulesLeaveNoCycle) {
    // Compared with nullopt and not just tested, so a failure can print the chain.
    EXPECT_EQ(FindRuleCycle(), std::nullopt);
}

TEST(IncludeDirectionsTest, EveryLibraryFolderHasItsRule) {
    std::vector<std::string> libraryFolders;
    for (const Library& library : ReadLibraries(CROWD_SOURCE_DIR))
        libraryFolders.push_back(library.folder);
    const std::vector<std::string_view> rules = RuleFolders();
    // Copied into strings so that the two vectors have the same type and can be compared.
    std::vector<std::string> ruleFolders(rules.begin(), rules.end());
    std::sort(libraryFolders.begin(), libraryFolders.end());
    // Several libraries may share a folder, which needs only one rule. std::unique drops
    // neighbours only, hence the sort before it. The rule folders are not reduced, so a folder
    // with two rules fails the test.
    libraryFolders.erase(std::unique(libraryFolders.begin(), libraryFolders.end()), libraryFolders.end());
    std::sort(ruleFolders.begin(), ruleFolders.end());
    EXPECT_EQ(ruleFolders, libraryFolders);
}

TEST(IncludeDirectionsTest, TheProjectFollowsThem) {
    // ADD_FAILURE does not end the test, so one run lists all the forbidden includes.
    for (const std::string& line : FindForbiddenIncludes(CROWD_SOURCE_DIR))
        ADD_FAILURE() << line;
}

}  // namespace
}  // namespace layout
