/*
 * Drives the store through its JSON file: a test writes with one store, opens another on the same
 * path, and compares what comes back. In between it may edit, cut short or block that file, so
 * that each answer of the second store shows what it made of the disk. Stores opened through the
 * fixture report into one shared list, which tests read to see how often and in what words a
 * problem was told. The last two tests disturb the writing itself, by a size limit and by killing
 * a child process.
 */
#include "platform/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/game/shell/services/TemporaryFolder.h"
#include "tests/platform/storage/FileSizeLimit.h"
#include "tests/platform/storage/KillWhileSaving.h"

namespace storage {
namespace {

using crowd::test_support::TemporaryFolder;
using test_support::KillWhileSaving;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // Each call builds a new store on the same `file`, so a value seen through a second one has
    // been on the disk. Messages are copied into strings, because a string_view does not own its
    // text.
    PreferenceStore Open(const std::string& key = "the key") {
        return PreferenceStore(file, key, [this](std::string_view message) { errors.emplace_back(message); });
    }

    // Matches by prefix, as the part of the name after it is not fixed here.
    std::vector<std::filesystem::path> SetAsideFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().starts_with("Preferences.json.corrupt-"))
                found.push_back(entry.path());
        return found;
    }

    // `folder` must stay declared before `file`, whose initializer calls folder.path(); members
    // are built in declaration order.
    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "Preferences.json";
    std::vector<std::string> errors;
};

TEST_F(PreferenceStoreTest, EveryValueComesBackExactlyAfterReopening) {
    {
        PreferenceStore store = Open();
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetInt("max", std::numeric_limits<int>::max());
        store.SetString("text", "Zoë \"quoted\"\n");
        store.SetString("empty", "");
        store.SetFloat("float", 0.1f);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetDouble("double", -0.0);
        store.SetDouble("tiny", std::numeric_limits<double>::denorm_min());
    }  // nothing calls Save: every change is on the disk already

    PreferenceStore store = Open();
    EXPECT_EQ(store.GetInt("min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("max", 0), std::numeric_limits<int>::max());
    // The defaults differ from the stored values, here "-" against an empty string, so a lost
    // entry cannot pass for a kept one.
    EXPECT_EQ(store.GetString("text", "-"), "Zoë \"quoted\"\n");
    EXPECT_EQ(store.GetString("empty", "-"), "");
    EXPECT_EQ(store.GetFloat("float", 0), 0.1f);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 0)));
    // -0.0 == 0.0 is true, so only the sign bit shows that the minus survived; the default 1 has
    // it clear.
    EXPECT_TRUE(std::signbit(store.GetDouble("double", 1)));
    EXPECT_EQ(store.GetDouble("tiny", 0), std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferenceStoreTest, AbsentKeysAndValuesOfAnotherTypeGiveTheDefault) {
    PreferenceStore store = Open();
    // The text is a valid number on purpose: GetInt must still answer -1 and not 7, so types are
    // not converted.
    store.SetString("text", "7");

    EXPECT_EQ(store.GetInt("absent", -1), -1);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetFloat("text", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("absent", "default"), "default");
    EXPECT_TRUE(store.HasKey("text"));
    EXPECT_FALSE(store.HasKey("absent"));
}

TEST_F(PreferenceStoreTest, DeletionsLastAcrossReopening) {
    {
        PreferenceStore store = Open();
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.DeleteKey("a");
        store.DeleteKey("never there");
    }
    {
        PreferenceStore store = Open();
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b", 0), 2);
        store.DeleteAll();
    }
    EXPECT_FALSE(Open().HasKey("b"));
}

TEST_F(PreferenceStoreTest, AnEntryAlteredOutsideReadsAsAbsent) {
    {
        PreferenceStore store = Open();
        store.SetInt("lastDailyIndex", 3);
        store.SetString("lastDailyRewardClaimTime", "638000000000000000");
    }
    nlohmann::json document = nlohmann::json::parse(TemporaryFolder::Read(file));
    // Changes the value alone and leaves the rest of the entry as the store wrote it, so what was
    // stored with it no longer fits.
    document["lastDailyIndex"]["value"] = 0;
    folder.Write("Preferences.json", document.dump());

    PreferenceStore store = Open();

    EXPECT_FALSE(store.HasKey("lastDailyIndex"));
    EXPECT_EQ(store.GetInt("lastDailyIndex", -1), -1);
    EXPECT_EQ(store.GetString("lastDailyRewardClaimTime", ""), "638000000000000000");
    // One message, although both HasKey and GetInt asked for the entry. ASSERT ends the test here
    // if the list is empty, before errors[0] is read.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Preference entry \"lastDailyIndex\" failed its integrity check and is ignored");
}

TEST_F(PreferenceStoreTest, EntriesMovedToAnotherKeyOrTypeOrReadWithAnotherIntegrityKeyAreAbsent) {
    {
        PreferenceStore store = Open();
        store.SetInt("coins", 5);
        store.SetInt("level", 1);
    }
    nlohmann::json document = nlohmann::json::parse(TemporaryFolder::Read(file));
    // The copy has to come before the type change: "level" then differs from a valid entry only by
    // its key, and "coins" only by its type.
    document["level"] = document["coins"];  // a copy of a valid entry under another key
    document["coins"]["type"] = "float";
    folder.Write("Preferences.json", document.dump());

    EXPECT_FALSE(Open().HasKey("level"));
    EXPECT_FALSE(Open().HasKey("coins"));

    // Puts a valid "coins" back, so that its absence in the next line can come only from the other
    // integrity key.
    Open().SetInt("coins", 5);
    EXPECT_FALSE(Open("another key").HasKey("coins"));
}

TEST_F(PreferenceStoreTest, AFileThatIsNotJsonIsMovedAsideAndTheStoreStartsEmpty) {
    folder.Write("Preferences.json", "{\"truncated\": {\"type\": \"in");

    PreferenceStore store = Open();

    EXPECT_FALSE(store.HasKey("truncated"));
    const std::vector<std::filesystem::path> kept = SetAsideFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(TemporaryFolder::Read(kept[0]), "{\"truncated\": {\"type\": \"in");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("kept as " + kept[0].string()), std::string::npos) << errors[0];

    // With the damaged file moved away, the path is free again and the store can save to it.
    store.SetInt("a", 1);
    EXPECT_EQ(Open().GetInt("a", 0), 1);
}

// A file that is there but cannot be read may hold whole entries: it is neither set aside nor
// written over.
TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsLeftAsItIsAndNothingIsSavedOverIt) {
    // Makes "Preferences.json" a folder with a file in it, so reading it as a file fails for every
    // user, root included.
    folder.Write("Preferences.json/inside", "kept");

    PreferenceStore store = Open();
    store.SetInt("a", 1);

    // Opening and SetInt together give one message: the save that is held back adds none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Preference file " + file.string() + " cannot be read ("), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("Is a directory"), std::string::npos) << errors[0];
    EXPECT_EQ(store.GetInt("a", 0), 1);
    EXPECT_TRUE(SetAsideFiles().empty());
    EXPECT_EQ(TemporaryFolder::Read(file / "inside"), "kept");
}

TEST_F(PreferenceStoreTest, AFailedWriteIsReportedAndKeepsTheOldFileAndTheValueInMemory) {
    PreferenceStore store = Open();
    store.SetInt("a", 1);
    const std::string before = TemporaryFolder::Read(file);
    {
        // With a limit of 0 no file of this process can grow. The block ends before the checks, so
        // the old limit is back by then.
        test_support::FileSizeLimit full(0);
        store.SetInt("a", 2);
    }

    EXPECT_EQ(store.GetInt("a", 0), 2);
    EXPECT_EQ(TemporaryFolder::Read(file), before);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("Preferences not saved: ")) << errors[0];
}

TEST_F(PreferenceStoreTest, AWriteKilledAtAnyMomentLeavesTheOldOrTheNewEntries) {
    for (int round = 1; round <= 20; ++round) {
        // Round n is killed after n reported saves, numbered 0 to n - 1, so "serial" is at least n
        // - 1. Text and serial are saved one after the other: in round 3 a kill between them may
        // leave the text of save 3 with serial 2, which is why the two are not compared.
        KillWhileSaving(round, [this](int i) {
            PreferenceStore store(file, "the key");
            // One letter fills the whole text, so a mix of two saves would show as a second
            // letter. The remainder keeps it within 'a' to 'z': save 26 writes 'a' again.
            store.SetString("text", std::string(4096, static_cast<char>('a' + i % 26)));
            store.SetInt("serial", i);
        });

        PreferenceStore store = Open();
        const std::string text = store.GetString("text", "");
        ASSERT_EQ(text.size(), 4096u) << "round " << round;
        EXPECT_EQ(text.find_first_not_of(text[0]), std::string::npos);
        EXPECT_GE(store.GetInt("serial", -1), round - 1);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

}  // namespace
}  // namespace storage
