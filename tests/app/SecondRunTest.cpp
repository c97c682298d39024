/*
 * Runs the executable on a data folder that another process has locked. The test process itself
 * plays the holder: a first run fills the folder, then the test takes the lock and starts a second
 * run as a child. Both tests compare snapshots of the folder taken before and after the second
 * run, so a changed, added or missing file fails them.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/storage/DataFolderLock.h"
#include "tests/app/CrowdProcess.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace {

using crowd::test_support::Finished;
using crowd::test_support::TemporaryFolder;

Finished RunCrowd(const TemporaryFolder& scratch, const std::vector<std::string>& arguments) {
    return crowd::test_support::RunCrowd(scratch.path(), arguments);
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = TemporaryFolder::Read(entry.path());
    return files;
}

class SecondRunTest : public ::testing::Test {
protected:
    // Members are built in the order of declaration: `data` needs `scratch`, and `match` needs
    // `data`, so the order must stay.
    TemporaryFolder scratch;
    std::filesystem::path data = scratch.path() / "data";
    std::vector<std::string> match = {"--seed", "3", "--data-dir", data.string()};
};

TEST_F(SecondRunTest, ARunOnAFolderInUseStopsNamingTheHolderAndLeavesTheFilesAlone) {
    ASSERT_EQ(RunCrowd(scratch, match).exitCode, 0) << "the first run makes the player's files";
    // Taken only once the first run has ended, since that run would be refused too, and held until
    // the test returns.
    storage::DataFolderLock firstRun(data);
    const auto before = Contents(data);
    ASSERT_TRUE(before.contains("PlayerState.json"));

    const Finished second = RunCrowd(scratch, match);

    EXPECT_EQ(second.exitCode, 1);
    // The lock is held by the test process, so its own process number has to appear in the child's
    // message.
    EXPECT_NE(second.errors.find("is in use by another process (process " + std::to_string(::getpid()) + ")"),
              std::string::npos)
        << second.errors;
    EXPECT_NE(second.errors.find("--no-save"), std::string::npos) << second.errors;
    EXPECT_EQ(Contents(data), before);
}

TEST_F(SecondRunTest, ARunWithoutSavingPlaysBesideTheHolderAndChangesNothing) {
    ASSERT_EQ(RunCrowd(scratch, match).exitCode, 0);
    storage::DataFolderLock firstRun(data);
    const auto before = Contents(data);

    std::vector<std::string> withoutSaving = match;
    withoutSaving.push_back("--no-save");
    const Finished second = RunCrowd(scratch, withoutSaving);

    EXPECT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(Contents(data), before);
}

}  // namespace
