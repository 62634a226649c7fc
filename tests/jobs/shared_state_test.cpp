/*
 * Checks the two things instances share through the runtime folder: the words of the cable state
 * and the named locks. Separate objects in one process play the part of separate instances, and a
 * forked child is used where a holder has to die. Both depend on the folder's permissions, which
 * the last test opens up to see the lock refused.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "common/PrivateXdgFolders.h"
#include "jobs/NamedLock.h"
#include "jobs/SharedCableState.h"

namespace {

class RuntimeFolder : public ::testing::Test {
  protected:
    std::string Folder() const { return (m_folders.RuntimeDir() / "velmcps").string(); }
    CPrivateXdgFolders m_folders;
};

}  // namespace

TEST_F(RuntimeFolder, FirstInstanceCreatesLaterOnesShareWords) {
    std::filesystem::create_directory(Folder());
    // The mode is set explicitly because create_directory follows the umask and may leave access
    // for others.
    std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all);
    {
        // The braces matter: both views must be gone before a third one opens, or it would join
        // the existing words instead of creating them.
        CSharedCableState first(Folder());
        ASSERT_TRUE(first.IsOpen());
        EXPECT_TRUE(first.CreatedHere());
        first.Set(kWordBusy, 1);
        first.Set(kWordCableCount, 2);

        CSharedCableState second(Folder());
        EXPECT_FALSE(second.CreatedHere());
        EXPECT_EQ(second.Get(kWordBusy), 1u);
        EXPECT_EQ(second.Get(kWordCableCount), 2u);
        second.Set(kWordBusy, 0);
        EXPECT_EQ(first.Get(kWordBusy), 0u);
        first.Set(kWordMonitorRunning, 1);
    }
    // Every instance has ended: a left-over "monitor running" word must not survive.
    CSharedCableState again(Folder());
    EXPECT_TRUE(again.CreatedHere());
    EXPECT_EQ(again.Get(kWordMonitorRunning), 0u);
    EXPECT_EQ(again.Get(7), 0u);  // not one of the four words
}

TEST_F(RuntimeFolder, NamedLockExcludesOthersAndDiesWithItsHolder) {
    {
        CNamedLock held(kCableMutexName);
        ASSERT_TRUE(held.Locked());
        // The lock also excludes a second object in the same process, and each name is a lock of
        // its own.
        EXPECT_FALSE(CNamedLock::TryLock(kCableMutexName).Locked());
        EXPECT_TRUE(CNamedLock::TryLock(kWatcherMutexName).Locked());
    }
    EXPECT_TRUE(CNamedLock::TryLock(kCableMutexName).Locked());

    // A holder that dies without unlocking does not block anyone.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CNamedLock lock(kCableMutexName);
        // _exit skips destructors, so CNamedLock cannot unlock and only the end of the process
        // frees the lock. It also keeps the child from running the remaining tests. The exit
        // status tells the parent whether the lock was really held.
        _exit(lock.Locked() ? 0 : 1);  // exits while holding it
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(CNamedLock::TryLock(kCableMutexName).Locked());
}

TEST_F(RuntimeFolder, FolderOpenToOthersIsRefused) {
    std::filesystem::create_directory(Folder());
    std::filesystem::permissions(Folder(), std::filesystem::perms::all);
    EXPECT_FALSE(CNamedLock(kCableMutexName).Locked());
}
