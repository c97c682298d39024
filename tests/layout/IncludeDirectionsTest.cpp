#include "tests/layout/IncludeDirections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/shell/services/TemporaryFolder.h"

namespace layout {
namespace {

struct IncludeCase {
    const char* includer;
    const char* included;
    bool allowed;
};

TEST(IncludeDirectionsTest, FollowsTheFolderRules) {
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
    };
    for (const IncludeCase& c : cases)
        EXPECT_EQ(!ForbiddenBecause(c.includer, c.included).has_value(), c.allowed)
            << c.includer << " -> " << c.included;
}

TEST(IncludeDirectionsTest, ReportsAForbiddenIncludeOnOneLineNamingBothFiles) {
    crowd::test_support::TemporaryFolder root;
    root.Write("game/ecs/Model.h", "#pragma once\n#include \"game/gameplay/views/CharView.h\"\n");
    root.Write("app/Main.cpp", "#include \"game/ecs/Model.h\"\n");
    // An include relative to the file's own folder resolves there.
    root.Write("platform/input/Stack.h", "#pragma once\n");
    root.Write("platform/input/Player.cpp", "  #  include \"Stack.h\"\n#include <vector>\n");

    EXPECT_EQ(FindForbiddenIncludes(root.path()),
              std::vector<std::string>{"game/ecs/Model.h includes game/gameplay/views/CharView.h: the data "
                                       "model includes only the platform"});
}

TEST(IncludeDirectionsTest, TheProjectFollowsThem) {
    for (const std::string& line : FindForbiddenIncludes(CROWD_SOURCE_DIR))
        ADD_FAILURE() << line;
}

}  // namespace
}  // namespace layout
