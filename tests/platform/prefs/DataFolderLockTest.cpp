// One writer per data folder: the lock is exclusive while it is held, let go with its holder, the
// same for every path to the folder, and folders do not lock each other.
#include "platform/prefs/DataFolderLock.h"

#include "ChildProcess.h"
#include "TemporaryFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace ob {
namespace {

using State = DataFolderLock::State;

TEST(DataFolderLock, IsHeldByOneAtATimeAndLetGoWithItsHolder) {
    test::TemporaryFolder folder;
    auto first = std::make_unique<DataFolderLock>(folder / "data");
    ASSERT_EQ(first->state(), State::Held) << first->error();
    DataFolderLock second(folder / "data");
    EXPECT_EQ(second.state(), State::HeldElsewhere);
    EXPECT_EQ(second.identity(), first->identity());
    first.reset();
    EXPECT_EQ(DataFolderLock(folder / "data").state(), State::Held);
}

TEST(DataFolderLock, AnotherPathToTheSameFolderFindsItHeld) {
    test::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "data");
    std::filesystem::create_directory_symlink(folder / "data", folder / "link");
    DataFolderLock first(folder / "data");
    DataFolderLock second(folder / "link/../link");
    EXPECT_EQ(second.state(), State::HeldElsewhere);
    EXPECT_EQ(second.identity(), first.identity());
}

TEST(DataFolderLock, FoldersDoNotLockEachOther) {
    test::TemporaryFolder folder;
    DataFolderLock a(folder / "a");
    DataFolderLock b(folder / "b");
    EXPECT_EQ(a.state(), State::Held);
    EXPECT_EQ(b.state(), State::Held);
    EXPECT_NE(a.identity(), b.identity());
}

// The kernel lets go of a process's lock however it ends, so a crash never leaves it behind.
TEST(DataFolderLock, AProcessThatDiesLeavesTheFolderFree) {
    test::TemporaryFolder folder;
    const auto outcome = test::runInChildProcess([&] {
        DataFolderLock held(folder / "data");
        if (held.state() != State::Held) _exit(0); // reads as Passed: the child never held it
        raise(SIGKILL);
    });
    EXPECT_EQ(outcome, test::ChildOutcome::Failed) << "the child was killed holding the lock";
    EXPECT_EQ(DataFolderLock(folder / "data").state(), State::Held);
}

TEST(DataFolderLock, ALockFileThatIsNotAFileGivesNoLockAndSaysWhy) {
    test::TemporaryFolder folder;
    std::filesystem::create_directories(DataFolderLock::lockFile(folder / "data"));
    DataFolderLock lock(folder / "data");
    EXPECT_EQ(lock.state(), State::Unavailable);
    EXPECT_NE(lock.error().find("instance.lock"), std::string::npos) << lock.error();
}

} // namespace
} // namespace ob
