/*
 * Checks the preference store against real files in a temporary folder: what each typed setter
 * leaves behind, what a getter answers when the value is missing or unusable, and what is logged.
 * Some tests open another ProtectedPrefsStorage on the same path and key, which can only see what
 * reached the disk. The last test installs a store behind the static LocalStorage functions and
 * takes it out again before the folder goes.
 */
#include "game/shell/profile/ProtectedPrefsStorage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/profile/LocalStorage.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

using test_support::ConsoleCapture;
using test_support::TemporaryFolder;

class ProtectedPrefsStorageTest : public ::testing::Test {
protected:
    // Members are built in this order, so the folder exists and the console is captured before the
    // store opens its file.
    TemporaryFolder folder;
    ConsoleCapture console;
    ProtectedPrefsStorage storage{folder.path() / "Preferences.json", "test key"};
};

TEST_F(ProtectedPrefsStorageTest, BooleansAreTheIntegersOneAndZero) {
    EXPECT_TRUE(storage.GetBool("absent", true));
    EXPECT_FALSE(storage.GetBool("absent", false));

    storage.SetBool("yes", true);
    storage.SetBool("no", false);
    // An integer other than 1 is still a stored value, so it reads as false and the fallback of
    // true is not used.
    storage.SetInt("two", 2);

    EXPECT_EQ(storage.GetInt("yes", -1), 1);
    EXPECT_EQ(storage.GetInt("no", -1), 0);
    EXPECT_TRUE(storage.GetBool("yes", false));
    EXPECT_FALSE(storage.GetBool("no", true));
    EXPECT_FALSE(storage.GetBool("two", true));
}

TEST_F(ProtectedPrefsStorageTest, LongsAreKeptAsDecimalTextAndComeBackWhole) {
    for (const std::int64_t value :
         {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{0},
          std::int64_t{638'400'000'000'000'000}, std::numeric_limits<std::int64_t>::max()}) {
        storage.SetLong("lastDailyRewardClaimTime", value);
        EXPECT_EQ(storage.GetString("lastDailyRewardClaimTime", ""), std::to_string(value));
        // No save call comes between SetLong and this second store, so the setter itself has to
        // bring the value to disk.
        EXPECT_EQ(ProtectedPrefsStorage(folder.path() / "Preferences.json", "test key")
                      .GetLong("lastDailyRewardClaimTime", 7),
                  value);
    }
    EXPECT_EQ(storage.GetLong("absent", -5), -5);
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(ProtectedPrefsStorageTest, TextThatIsNotALongReadsAsAbsentWithAnErrorLine) {
    // The third text has 20 digits while the largest 64-bit value, 9223372036854775807, has 19;
    // the last one is refused for its leading space.
    for (const char* text : {"12abc", "", "99999999999999999999", " 1"}) {
        storage.SetString("time", text);
        EXPECT_EQ(storage.GetLong("time", 42), 42) << text;
    }
    ASSERT_EQ(console.lines.size(), 4u);
    EXPECT_EQ(console.lines[0].text,
              "[ProtectedPrefsStorage]: Preference \"time\" does not hold a 64-bit integer; read as absent");
}

TEST_F(ProtectedPrefsStorageTest, ObjectsAreKeptAsTheirJsonText) {
    const std::map<std::string, std::vector<int>> days = {{"claimed", {1, 2}}};
    storage.SetObject("days", days);

    EXPECT_EQ((storage.GetObject<std::map<std::string, std::vector<int>>>("days")), days);
    EXPECT_EQ(storage.GetObject<int>("days"), 0);  // another type reads as a new value
    EXPECT_TRUE(storage.GetObject<std::vector<int>>("absent").empty());
}

TEST_F(ProtectedPrefsStorageTest, AnAlteredFileIsReportedOnTheLoggerOfTheStore) {
    // The fixture's store was made before this file existed, so a new one is needed to load it.
    // The check does not match, hence -1 comes back instead of 6.
    folder.Write("Preferences.json", R"({"lastDailyIndex":{"type":"int","value":6,"check":"00"}})");

    ProtectedPrefsStorage reopened(folder.path() / "Preferences.json", "test key");

    EXPECT_EQ(reopened.GetInt("lastDailyIndex", -1), -1);
    EXPECT_EQ(console.texts(),
              std::vector<std::string>{"[ProtectedPrefsStorage]: Preference entry \"lastDailyIndex\" "
                                       "failed its integrity check and is ignored"});
}

TEST_F(ProtectedPrefsStorageTest, LocalStorageForwardsToItsStore) {
    LocalStorage::StorageImpl(
        std::make_unique<ProtectedPrefsStorage>(folder.path() / "Local.json", "test key"));

    EXPECT_EQ(LocalStorage::GetInt("lastDailyIndex", -1), -1);
    LocalStorage::SetInt("lastDailyIndex", 2);
    LocalStorage::SetLong("lastDailyRewardClaimTime", -3);
    LocalStorage::SetDouble("d");

    EXPECT_EQ(LocalStorage::GetInt("lastDailyIndex"), 2);
    EXPECT_EQ(LocalStorage::GetLong("lastDailyRewardClaimTime"), -3);
    EXPECT_TRUE(LocalStorage::HasKey("d"));
    EXPECT_EQ(ProtectedPrefsStorage(folder.path() / "Local.json", "test key").GetInt("lastDailyIndex", -1),
              2);
    LocalStorage::DeleteAll();
    EXPECT_FALSE(LocalStorage::HasKey("lastDailyIndex"));
    // The store is held statically and would otherwise outlive this test and its folder.
    LocalStorage::StorageImpl(nullptr);
}

}  // namespace
}  // namespace crowd
