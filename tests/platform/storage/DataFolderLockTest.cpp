/*
 * Checks that a data folder has one holder at a time, using real processes and a real lock file.
 * Constructing the lock creates the folder if needed, takes the lock and clears temporary files of
 * interrupted saves; destroying it, or the death of its process, frees the folder. A refused
 * attempt throws an error that carries the holder's process id, or 0 when no live holder can be
 * named.
 */
#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/game/shell/services/TemporaryFolder.h"

namespace storage {
namespace {

using crowd::test_support::TemporaryFolder;

TEST(DataFolderLockTest, ASecondHolderIsRefusedWithTheFirstOnesProcessUntilItLetsGo) {
    TemporaryFolder folder;
    const std::filesystem::path data = folder.path() / "data";  // made by the lock
    // Held in an optional so that the test can release it half-way with reset.
    std::optional<DataFolderLock> first(std::in_place, data);

    try {
        // Even a second attempt within one process is refused, so the holder reported is this
        // process itself.
        DataFolderLock second(data);
        FAIL() << "the folder was locked twice";
    } catch (const FolderInUse& error) {
        EXPECT_EQ(error.holder(), ::getpid());
        EXPECT_EQ(std::string(error.what()), "the data folder " + data.string() +
                                                 " is in use by another process (process " +
                                                 std::to_string(::getpid()) + ")");
    }

    first.reset();
    EXPECT_NO_THROW(DataFolderLock again(data));
}

TEST(DataFolderLockTest, TheLockGoesWithAProcessThatIsKilled) {
    TemporaryFolder folder;
    // The child sends a byte through this pipe once it has the lock; without that signal the
    // parent might try first and get the folder.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        DataFolderLock lock(folder.path());
        const char done = 1;
        // The child then sleeps with the lock held until it is killed, so its destructors never
        // run.
        if (::write(ready[1], &done, 1) == 1)
            ::pause();
        ::_exit(1);
    }
    char done = 0;
    ASSERT_EQ(::read(ready[0], &done, 1), 1);

    try {
        DataFolderLock refused(folder.path());
        ADD_FAILURE() << "the folder was locked twice";
    } catch (const FolderInUse& error) {
        EXPECT_EQ(error.holder(), holder);
    }
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    // The child has been killed and waited for by now, so the system has closed its files and
    // dropped the lock with them.
    EXPECT_NO_THROW(DataFolderLock taken(folder.path()));
}

// The lock file still names the last run of the game, which has ended; another program holds the
// lock now, and the message names no process rather than the dead one.
TEST(DataFolderLockTest, ALockHeldByAnotherProgramNamesNoDeadProcess) {
    TemporaryFolder folder;
    // The id is far above any that Linux hands out, so it cannot match a running process by
    // chance.
    const std::filesystem::path lockFile = folder.Write(".lock", "999999999\n");
    const int otherProgram = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
    // Takes the lock on the file directly and leaves the stale id in it, so the text and the real
    // holder disagree.
    ASSERT_EQ(::flock(otherProgram, LOCK_EX | LOCK_NB), 0);

    try {
        DataFolderLock refused(folder.path());
        ADD_FAILURE() << "the folder was locked twice";
    } catch (const FolderInUse& error) {
        EXPECT_EQ(error.holder(), 0);
        EXPECT_EQ(std::string(error.what()),
                  "the data folder " + folder.path().string() + " is in use by another process");
    }
    ::close(otherProgram);
}

// Saves killed half-way leave their temporary files; the next holder of the folder removes them,
// and only them.
TEST(DataFolderLockTest, TakingTheLockRemovesTheTemporaryFilesOfKilledSaves) {
    TemporaryFolder folder;
    for (const char* left : {"PlayerState.json.tmp-4711-0", "QuestDb.json.tmp-4711-12",
                             "Preferences.json.tmp-9-3", ".write-check.tmp-12-0"})
        folder.Write(left, "half");
    // Each name just misses the pattern of a name, ".tmp-", digits, a dash and closing digits: no
    // numbers, no second number, a letter for the first number, and text after the second.
    const std::vector<std::string> kept = {"PlayerState.json", "notes.tmp-draft", "QuestDb.json.tmp-4711-",
                                           "QuestDb.json.tmp-x-1", "old.tmp-1-2.bak"};
    for (const std::string& name : kept)
        folder.Write(name, "kept");
    // The name fits the pattern, but it is a folder, and only files may be removed.
    std::filesystem::create_directory(folder.path() / "saves.tmp-1-2");

    DataFolderLock lock(folder.path());

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.push_back(entry.path().filename().string());
    std::vector<std::string> expected = kept;
    // The lock is still held during the listing, so its own file is among the entries.
    expected.insert(expected.end(), {".lock", "saves.tmp-1-2"});
    EXPECT_THAT(left, ::testing::UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace storage
