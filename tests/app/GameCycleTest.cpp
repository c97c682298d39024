#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameHost.h"
#include "game/ecs/Contexts.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

HostOptions DemoCity(const test_support::TemporaryFolder& folder) {
    HostOptions options;
    options.assetsFolder = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";
    options.seed = 3;
    options.dataDirectory = folder.path() / "data";
    return options;
}

// The game's own cycle: the game scene is asked for one second after the start, loads over a few
// frames next to the loading scene, sets a match up, and the start menu opens two seconds later.
TEST(GameCycleTest, TheFirstMatchStartsOnceTheGameSceneHasLoadedAndTheNameIsChecked) {
    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    const HostOptions options = DemoCity(folder);
    GameHost host(options, nullptr);
    host.StartMatch();

    const float startedAt = host.engine().clock().time();
    EXPECT_GT(startedAt, 3.0f);
    EXPECT_LT(startedAt, 3.2f);
    engine::SceneManager& scenes = host.engine().scenes();
    ASSERT_NE(scenes.GetSceneByName("LoadScene"), nullptr) << "the loading scene stays";
    EXPECT_EQ(scenes.activeScene()->name(), "City");
    EXPECT_THAT(test_support::TemporaryFolder::Read(options.dataDirectory / "QuestDb.json"),
                ::testing::StartsWith(R"({"CompletedQuests":[],)"));

    host.engine().Run();  // to the end of the match
    const float endedAt = host.engine().clock().time();
    host.StartMatch();  // continuing sets the next one up at once, without a name check
    EXPECT_LT(host.engine().clock().time() - endedAt, 0.1f);
    EXPECT_TRUE(Contexts::sharedInstance().game().isStartGame());
}

TEST(GameCycleTest, AGameSceneThatCannotBeSetUpStopsTheStartWithItsReason) {
    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    GameHost host(DemoCity(folder), nullptr,
                  [](SettingsAsset& settings) { settings.CharPool.ObjectName = "Nothing"; });
    try {
        host.StartMatch();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("the game scene cannot be set up"));
    }
}

}  // namespace
}  // namespace crowd
