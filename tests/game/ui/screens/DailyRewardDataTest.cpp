/*
 * Checks the loading of the reward cycle from JSON written to a temporary resource folder: good
 * data yields the days in file order, and bad data ends in a DataError. The message is what leads
 * someone editing the data to the mistake, so the tests read its text and not just its type.
 */
#include "game/ui/screens/DailyRewardData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ComponentTypes.h"
#include "platform/engine/DataError.h"
#include "platform/engine/Resources.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

class DailyRewardDataTest : public ::testing::Test {
protected:
    // Writes the text to the path that DailyRewardData::Load reads, replacing any earlier one, so
    // many texts can be tried in one test.
    DailyRewardData Load(const std::string& text) {
        folder.Write("resources/DailyRewardData.json", text);
        engine::Resources resources(folder.path(), types);
        return DailyRewardData::Load(resources);
    }

    test_support::TemporaryFolder folder;
    engine::ComponentTypes types;
};

TEST_F(DailyRewardDataTest, TheDaysAreReadInTheirOrder) {
    // Both ends of the range for Count are accepted, 0 and 1000000000, and so is an empty icon
    // name.
    const DailyRewardData cycle = Load(R"({"DailyRewards": [{"Icon": "Coin", "Id": "Coins", "Count": 0},
                                                            {"Icon": "", "Id": "Gems", "Count": 1000000000}]})");
    ASSERT_EQ(cycle.GetRewardItems().size(), 2u);
    EXPECT_EQ(cycle.DailyRewards[0].Icon.name, "Coin");
    EXPECT_EQ(cycle.DailyRewards[0].Count, 0);
    EXPECT_EQ(cycle.DailyRewards[1].Id, "Gems");
    EXPECT_EQ(cycle.DailyRewards[1].Count, DailyRewardData::kMaxCount);
}

TEST_F(DailyRewardDataTest, BadDataIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* problem;  // the end of the message
    };
    // Problems are searched for as substrings, so an entry may give the field path, the reason or
    // both. The counts -1 and 1000000001 lie one step outside the range. An extra field is refused
    // as well as a missing one, so a misspelt name cannot slip through.
    const std::vector<Case> cases = {
        {R"({"DailyRewards": []})", "field 'DailyRewards': must hold at least one day"},
        {R"({})", "'DailyRewards'"},
        {R"({"DailyRewards": [{"Icon": "Coin", "Id": "Coins", "Count": -1}]})",
         "'DailyRewards[0].Count': must be from 0 to 1000000000"},
        {R"({"DailyRewards": [{"Icon": "Coin", "Id": "Coins", "Count": 1000000001}]})",
         "must be from 0 to 1000000000"},
        {R"({"DailyRewards": [{"Icon": "Coin", "Id": "Coins"}]})", "'DailyRewards[0].Count': missing"},
        {R"({"DailyRewards": [{"Icon": "Coin", "Id": 5, "Count": 1}]})",
         "'DailyRewards[0].Id': expected a string"},
        {R"({"DailyRewards": [{"Icon": "Coin", "Id": "Coins", "Count": 1, "Bonus": 2}]})",
         "'DailyRewards[0].Bonus': unknown field"},
        {R"([1, 2])", "DailyRewardData.json"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.text);
        try {
            Load(bad.text);
            // Reached only when Load returns. The failure is recorded without leaving the loop, so
            // the remaining texts are still tried.
            ADD_FAILURE() << "read";
        } catch (const engine::DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("DailyRewardData.json"), std::string::npos) << message;
            EXPECT_NE(message.find(bad.problem), std::string::npos) << message;
        }
    }
}

TEST_F(DailyRewardDataTest, AMissingResourceIsRefused) {
    // Nothing has been written to the folder, so there is no file to load.
    engine::Resources resources(folder.path(), types);
    EXPECT_THROW(DailyRewardData::Load(resources), engine::DataError);
}

}  // namespace
}  // namespace crowd
