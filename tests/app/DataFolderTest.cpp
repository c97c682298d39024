#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/app/CrowdProcess.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace {

using crowd::test_support::Finished;
using crowd::test_support::TemporaryFolder;

// Every entry below the folder: a file with its bytes, a folder with "/".
std::map<std::string, std::string> Listing(const std::filesystem::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        entries[name] = entry.is_directory() ? "/" : TemporaryFolder::Read(entry.path());
    }
    return entries;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

class DataFolderTest : public ::testing::TestWithParam<const char*> {
protected:
    Finished Run(bool save) const {
        std::vector<std::string> arguments = {"--seed", "3", "--data-dir", data.string()};
        if (!save)
            arguments.push_back("--no-save");
        return crowd::test_support::RunCrowd(scratch.path(), arguments);
    }

    TemporaryFolder scratch;
    std::filesystem::path data = scratch.path() / "data";
};

// A stored file that is there but cannot be read (here a folder in its place, which root cannot
// read either) may hold the player's progress: a saving run stops before it writes anything, with
// one line naming the file and the reason, and the file stays as it is; a run without saving plays.
TEST_P(DataFolderTest, AStoredFileThatCannotBeReadStopsASavingRunAndStaysAsItIs) {
    const std::filesystem::path unreadable = data / GetParam();
    scratch.Write(std::filesystem::path("data") / GetParam() / "progress", "kept");
    const auto before = Listing(data);

    const Finished refused = Run(true);

    EXPECT_EQ(refused.exitCode, 1);
    const std::vector<std::string> lines = LinesOf(refused.errors);
    ASSERT_EQ(lines.size(), 1u) << refused.errors;
    EXPECT_TRUE(lines[0].starts_with("crowd: " + unreadable.string() + " cannot be read (Is a directory)"))
        << lines[0];
    EXPECT_NE(lines[0].find("--no-save"), std::string::npos) << lines[0];
    auto after = Listing(data);
    after.erase(".lock");  // the lock is taken before the files are looked at
    EXPECT_EQ(after, before);

    const Finished withoutSaving = Run(false);
    EXPECT_EQ(withoutSaving.exitCode, 0) << withoutSaving.errors;
    after = Listing(data);
    after.erase(".lock");
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(StoredFiles, DataFolderTest,
                         ::testing::Values("PlayerState.json", "QuestDb.json", "Preferences.json"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// A folder in which no file can be made would play on and lose every save: the run is refused,
// unless it plays without saving.
TEST(DataFolderWriteTest, AFolderThatCannotBeWrittenIsRefusedUnlessTheRunPlaysWithoutSaving) {
    TemporaryFolder scratch;
    const std::filesystem::path notAFolder = scratch.Write("data", "a file in the folder's place");
    const std::string folders[] = {notAFolder.string(), (notAFolder / "inside").string(), "/proc"};
    for (const std::string& folder : folders) {
        const Finished refused = crowd::test_support::RunCrowd(scratch.path(), {"--data-dir", folder});
        EXPECT_EQ(refused.exitCode, 1) << folder;
        const std::vector<std::string> lines = LinesOf(refused.errors);
        ASSERT_EQ(lines.size(), 1u) << refused.errors;
        EXPECT_TRUE(lines[0].starts_with("crowd: the data folder " + folder + " cannot be ")) << lines[0];
        EXPECT_NE(lines[0].find("--no-save"), std::string::npos) << lines[0];
    }
    const Finished withoutSaving =
        crowd::test_support::RunCrowd(scratch.path(), {"--data-dir", notAFolder.string(), "--no-save"});
    EXPECT_EQ(withoutSaving.exitCode, 0) << withoutSaving.errors;
    EXPECT_EQ(TemporaryFolder::Read(notAFolder), "a file in the folder's place");
}

}  // namespace
