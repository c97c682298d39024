#include "platform/storage/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "tests/game/shell/services/TemporaryFolder.h"

namespace storage {
namespace {

using crowd::test_support::TemporaryFolder;

TEST(DataFolderLockTest, ASecondHolderIsRefusedWithTheFirstOnesProcessUntilItLetsGo) {
    TemporaryFolder folder;
    const std::filesystem::path data = folder.path() / "data";  // made by the lock
    std::optional<DataFolderLock> first(std::in_place, data);

    try {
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
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        DataFolderLock lock(folder.path());
        const char done = 1;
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

    EXPECT_NO_THROW(DataFolderLock taken(folder.path()));
}

}  // namespace
}  // namespace storage
