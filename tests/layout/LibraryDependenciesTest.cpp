/*
 * Tries the reading of library declarations and the comparison of links with includes on small
 * source trees written to a temporary folder, then applies the comparison to the project's own
 * tree. Each small tree holds just the files its case needs and the expected lists are complete,
 * so an extra library or an extra mismatch fails the test too.
 */
#include "tests/layout/LibraryDependencies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/shell/services/TemporaryFolder.h"

namespace layout {
namespace {

TEST(LibraryDependenciesTest, ReadsEachLibrarysSourcesAndLinks) {
    crowd::test_support::TemporaryFolder root;
    // The commented-out declaration must yield no library, and the quoted source must lose its
    // quotes.
    root.Write("platform/ecs/CMakeLists.txt",
               "# crowd_library(crowd_commented_out)\n"
               "crowd_library(crowd_platform_ecs SOURCES Entity.cpp \"Group.cpp\")\n");
    root.Write("game/signals/CMakeLists.txt",
               "add_library(crowd_game_signals INTERFACE)\n"
               "target_link_libraries(crowd_game_signals INTERFACE crowd_platform_ecs)\n");
    // The generator expression has to survive as a single link, and the executable must not be
    // counted as a library.
    root.Write("app/CMakeLists.txt",
               "crowd_library(crowd_app\n  SOURCES\n    Host.cpp\n  DEPS\n    crowd_game_signals\n"
               "    $<$<BOOL:${X}>:glm::glm>)  # a comment\nadd_executable(crowd main.cpp)\n");

    const std::vector<Library> libraries = ReadLibraries(root.path());

    // The folders were written as platform, game, app, but the result is expected as app, game,
    // platform, so it does not follow the order of creation.
    ASSERT_EQ(libraries.size(), 3u);
    EXPECT_EQ(libraries[0].name, "crowd_app");
    EXPECT_EQ(libraries[0].folder, "app/");
    EXPECT_EQ(libraries[0].sources, std::vector<std::string>{"Host.cpp"});
    EXPECT_EQ(libraries[0].links,
              (std::vector<std::string>{"crowd_game_signals", "$<$<BOOL:${X}>:glm::glm>"}));
    EXPECT_EQ(libraries[1].name, "crowd_game_signals");
    EXPECT_EQ(libraries[1].links, std::vector<std::string>{"crowd_platform_ecs"});
    EXPECT_EQ(libraries[2].sources, (std::vector<std::string>{"Entity.cpp", "Group.cpp"}));
}

TEST(LibraryDependenciesTest, ReportsALibraryIncludedUnlinkedAndOneLinkedUnincluded) {
    crowd::test_support::TemporaryFolder root;
    root.Write("platform/ecs/CMakeLists.txt", "crowd_library(crowd_platform_ecs SOURCES Entity.cpp)\n");
    root.Write("platform/ecs/Entity.h", "#pragma once\n");
    root.Write("platform/engine/CMakeLists.txt", "crowd_library(crowd_platform_engine SOURCES Scene.cpp)\n");
    root.Write("platform/engine/navigation/Path.h", "#pragma once\n");
    // "navigation/Path.h" resolves beside Scene.cpp to the engine's own header, so it gives no
    // mismatch; only the ecs include does.
    root.Write("platform/engine/Scene.cpp",
               "#include \"platform/ecs/Entity.h\"\n#include \"navigation/Path.h\"\n");
    // glm::glm is no project library, so linking it without an include is not reported.
    root.Write(
        "app/CMakeLists.txt",
        "crowd_library(crowd_app SOURCES Host.cpp DEPS crowd_platform_ecs crowd_platform_engine glm::glm)\n"
        "add_executable(crowd main.cpp)\n");
    root.Write("app/Host.cpp", "#include \"platform/engine/navigation/Path.h\"\n");
    // The executable's own source does not count for the library.
    root.Write("app/main.cpp", "#include \"platform/ecs/Entity.h\"\n");

    EXPECT_EQ(FindDependencyMismatches(root.path()),
              (std::vector<std::string>{
                  "app/CMakeLists.txt: crowd_app links crowd_platform_ecs without including it",
                  "platform/engine/CMakeLists.txt: crowd_platform_engine includes crowd_platform_ecs without "
                  "linking it",
              }));
}

TEST(LibraryDependenciesTest, TheProjectsLibrariesLinkWhatTheyInclude) {
    // ADD_FAILURE does not end the test, so one run shows every mismatch.
    for (const std::string& line : FindDependencyMismatches(CROWD_SOURCE_DIR))
        ADD_FAILURE() << line;
}

}  // namespace
}  // namespace layout
