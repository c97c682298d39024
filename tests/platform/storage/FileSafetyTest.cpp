/*
 * Tests that saving replaces a file as a whole or not at all, under competing processes, a failing
 * write and a switch that turns writes off. Reading and the check for a writable folder are tested
 * for the errors they raise, which must name the path the caller passed. Several tests count the
 * folder's entries afterwards, since a leftover temporary file would show up there.
 */
#include "platform/storage/FileSafety.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <utility>

#include "tests/game/shell/services/TemporaryFolder.h"
#include "tests/platform/storage/FileSizeLimit.h"

namespace storage {
namespace {

using crowd::test_support::TemporaryFolder;
using test_support::FileSizeLimit;

std::size_t FileCount(const std::filesystem::path& folder) {
    // Counts every entry directly in the folder, subfolders included; a default-constructed
    // iterator marks the end.
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

// Whether `text` is one of the writers' whole contents.
bool IsWhole(const std::string& text, std::size_t size) {
    // Whole means the full length and a single repeated letter: a short text or a mix of a's and
    // b's fails. The length is compared first, so an empty read is turned down there.
    return text.size() == size && text.find_first_not_of(text[0]) == std::string::npos;
}

TEST(FileSafetyTest, TwoProcessesSavingOneFileNeverLeaveItDamaged) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "PlayerState.json";
    constexpr std::size_t kSize = 256 * 1024;
    // Written before the fork, so that the very first read below already finds a complete file.
    WriteFileAtomically(file, std::string(kSize, 'a'));

    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            // The child must leave through _exit on both paths; an exception escaping or a normal
            // return would carry on running the tests in a second process.
            try {
                for (int i = 0; i < 40; ++i)
                    WriteFileAtomically(file, std::string(kSize, w == 0 ? 'a' : 'b'));
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
    }
    // Reads while they write: every read finds one writer's whole content.
    int running = 2;
    int failedWriters = 0;
    while (running > 0) {
        const std::string text = TemporaryFolder::Read(file);
        ASSERT_TRUE(IsWhole(text, kSize)) << "read " << text.size() << " bytes";
        int status = 0;
        for (pid_t& writer : writers) {
            // WNOHANG makes waitpid return 0 while the child still runs, so the loop goes on
            // reading instead of blocking.
            if (writer > 0 && ::waitpid(writer, &status, WNOHANG) == writer) {
                // Zero marks the child as collected; waiting for its id again would fail.
                writer = 0;
                --running;
                // A writer ended by a signal counts as failed too, since WIFEXITED is false for
                // it.
                failedWriters += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
            }
        }
    }

    EXPECT_EQ(failedWriters, 0);
    EXPECT_TRUE(IsWhole(TemporaryFolder::Read(file), kSize));
    EXPECT_EQ(FileCount(folder.path()), 1u) << "a temporary file was left behind";
}

TEST(FileSafetyTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Write("PlayerState.json", "old");
    {
        // The limit lives only in this block, so the checks after it run without it.
        FileSizeLimit full(0);
        EXPECT_THROW(WriteFileAtomically(file, "new"), std::filesystem::filesystem_error);
    }
    EXPECT_EQ(TemporaryFolder::Read(file), "old");
    EXPECT_EQ(FileCount(folder.path()), 1u);
}

TEST(FileSafetyTest, WithWritesOffNothingInTheFolderChanges) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Write("PlayerState.json", "old");
    // The switch belongs to no object, so it stays off for later code in this process until it is
    // turned on again below.
    AllowWrites(false);

    // Saves are skipped silently while writes are off, whether the file exists or not, but setting
    // a damaged file aside reports an error, as its caller relies on the move.
    WriteFileAtomically(file, "new");
    WriteFileAtomically(folder.path() / "Preferences.json", "new");
    EXPECT_THROW(SetAsideDamagedFile(file, SetAside::Move), std::filesystem::filesystem_error);
    AllowWrites(true);

    EXPECT_EQ(TemporaryFolder::Read(file), "old");
    EXPECT_EQ(FileCount(folder.path()), 1u);
}

// A file that is there but cannot be read is told from a missing one, by its reason.
TEST(FileSafetyTest, AFileThatCannotBeReadRaisesAnErrorNamingItAndTheReason) {
    TemporaryFolder folder;
    EXPECT_EQ(ReadWholeFile(folder.Write("PlayerState.json", "whole")), "whole");
    // A folder in the file's place exists but cannot be read as a file, which must give a
    // different reason from a missing one.
    std::filesystem::create_directory(folder.path() / "QuestDb.json");
    const std::pair<std::filesystem::path, std::errc> cases[] = {
        {folder.path() / "Preferences.json", std::errc::no_such_file_or_directory},
        {folder.path() / "QuestDb.json", std::errc::is_a_directory},
    };
    for (const auto& [file, reason] : cases) {
        try {
            ReadWholeFile(file);
            ADD_FAILURE() << "read " << file;
        } catch (const std::filesystem::filesystem_error& error) {
            EXPECT_EQ(error.path1(), file);
            EXPECT_EQ(error.code(), reason) << error.what();
        }
    }
}

TEST(FileSafetyTest, AFolderWhereNoFileCanBeMadeIsFoundAndACheckedOneStaysEmpty) {
    TemporaryFolder folder;
    // The check has to clean up whatever it creates, so the count stays at zero.
    EXPECT_NO_THROW(CheckFolderWritable(folder.path()));
    EXPECT_EQ(FileCount(folder.path()), 0u);

    const std::filesystem::path notAFolder = folder.Write("data", "a file in the folder's place");
    try {
        CheckFolderWritable(notAFolder);
        ADD_FAILURE() << "a file was made in a file";
    } catch (const std::filesystem::filesystem_error& error) {
        // The error names the folder that was asked about, not some file tried inside it.
        EXPECT_EQ(error.path1(), notAFolder);
    }
}

}  // namespace
}  // namespace storage
