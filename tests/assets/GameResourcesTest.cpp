/*
 * Loads the game's own data files through the engine's resources and checks what reading alone
 * leaves open: ids that repeat, records that refer to each other, counts below 1, and names that
 * must lead to a scene file or a template. The fixture gives each test its own engine, and each
 * test reads one kind of data: quests, daily rewards or settings. An EXPECT lets the test go on,
 * so one run lists several faulty records; an ASSERT stands where later lines depend on the
 * result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/ui/screens/DailyRewardData.h"
#include "tests/assets/GameDataTestSupport.h"

namespace crowd::test_support {
namespace {

class GameResourcesTest : public ::testing::Test {
protected:
    GameDataEngine data;
    // Refers into data, so it must stay declared after it: members are initialized in declaration
    // order.
    engine::Resources& resources = data.resources();
};

TEST_F(GameResourcesTest, QuestsCountItemsThatTheGameReports) {
    const QuestData quests = ReadQuestData(resources);
    const std::set<std::string> reported{"KillPlayers", "KillPlayersInOneGame", "ConvertPeople", "Level",
                                         "Retention"};
    std::set<std::string> items;
    for (const ItemData& item : quests.Items) {
        EXPECT_TRUE(reported.contains(item.Id)) << item.Id;
        EXPECT_TRUE(items.insert(item.Id).second) << item.Id << " is described twice";
        // A description without the placeholder would leave the required count nowhere to appear.
        EXPECT_NE(item.FormattedDescription.find("{0}"), std::string::npos)
            << "where the count goes, in " << item.Id;
    }
    ASSERT_FALSE(quests.Quests.empty());
    std::set<std::string> ids;
    for (const Quest& quest : quests.Quests) {
        EXPECT_TRUE(ids.insert(quest.QuestId).second) << quest.QuestId << " twice";
        // Relies on the loop above having filled items first; a quest whose item id has no entry
        // there is reported.
        EXPECT_TRUE(items.contains(quest.ItemId)) << quest.QuestId << " counts an item without a description";
        EXPECT_GE(quest.RequiredCount, 1) << quest.QuestId << ": a count of 0 shows no progress";
    }
}

TEST_F(GameResourcesTest, TheDailyRewardsMakeAWeek) {
    const std::vector<DailyRewardItem> rewards = DailyRewardData::Load(resources).DailyRewards;
    EXPECT_EQ(rewards.size(), 7u);
    for (const DailyRewardItem& reward : rewards) {
        EXPECT_FALSE(reward.Id.empty());
        EXPECT_FALSE(reward.Icon.name.empty());
        EXPECT_GE(reward.Count, 1);
    }
}

TEST_F(GameResourcesTest, TheSettingsNameScenesAndTemplatesThatExist) {
    const nlohmann::json settings = ReadSettingsAsset();
    const auto isScene = [&](const std::string& name) {
        return std::filesystem::is_regular_file(resources.PathOf("scenes", name, ".json"));
    };
    EXPECT_TRUE(isScene("LoadScene"));

    // Points into settings, which lives until the end of the test, so no copy of the scene's
    // record is needed.
    const nlohmann::json* gameScene = nullptr;
    for (const nlohmann::json& configuration : settings.at("SceneData")) {
        if (configuration.at("SceneName") == "GameScene")
            gameScene = &configuration;
    }
    ASSERT_NE(gameScene, nullptr);
    std::string main;
    for (const nlohmann::json& file : gameScene->at("SceneFiles")) {
        const std::string name = file.at("SceneFileName").get<std::string>();
        EXPECT_TRUE(isScene(name)) << name;
        // The first file flagged as main wins, and once it is found IsMain is no longer read from
        // the files after it.
        if (main.empty() && file.at("IsMain").get<bool>())
            main = name;
    }
    EXPECT_EQ(main, "City");

    for (const char* pointer : {"/CharPool/ObjectName", "/InputManagerTemplate"}) {
        // A JSON pointer steps through nested objects: "/CharPool/ObjectName" reads ObjectName
        // inside CharPool. A missing step makes at() throw, which fails the test.
        const auto name = settings.at(nlohmann::json::json_pointer(pointer)).get<std::string>();
        EXPECT_NE(resources.LoadTemplate(name), nullptr) << pointer;
    }
}

}  // namespace
}  // namespace crowd::test_support
