#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/DataFolderLock.h"
#include "tests/game/shell/services/TemporaryFolder.h"

extern char** environ;

namespace {

using crowd::test_support::TemporaryFolder;

struct Finished {
    int exitCode;
    std::string errors;
};

// Runs the `crowd` executable with `arguments` (no shell between), its error output kept.
Finished RunCrowd(const TemporaryFolder& scratch, std::vector<std::string> arguments) {
    const std::filesystem::path errorFile = scratch.path() / "stderr.txt";
    arguments.insert(arguments.begin(), CROWD_EXECUTABLE);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {-1, "cannot start " + arguments[0]};
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TemporaryFolder::Read(errorFile)};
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
    TemporaryFolder scratch;
    std::filesystem::path data = scratch.path() / "data";
    std::vector<std::string> match = {"--seed", "3", "--data-dir", data.string()};
};

TEST_F(SecondRunTest, ARunOnAFolderInUseStopsNamingTheHolderAndLeavesTheFilesAlone) {
    ASSERT_EQ(RunCrowd(scratch, match).exitCode, 0) << "the first run makes the player's files";
    storage::DataFolderLock firstRun(data);
    const auto before = Contents(data);
    ASSERT_TRUE(before.contains("PlayerState.json"));

    const Finished second = RunCrowd(scratch, match);

    EXPECT_EQ(second.exitCode, 1);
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
