// The file a save holds is the one its path names once the lock is taken,
// never one a link leads to; nobody holding the lock keeps a save or a read
// waiting for good.
#include "platform/safefile/LockedFile.h"

#include "platform/safefile/AtomicFile.h"
#include "platform/safefile/FileBytes.h"
#include "tests/support/FileContents.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

class LockedFileTest : public ::testing::Test {
protected:
    static ino_t InodeOf(const fs::path& p)
    {
        struct stat st {};
        return ::lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
    }

    testsupport::TempFolder folder_{"kesh_locked_"};
    const fs::path dir_ = folder_.Path();
};

// Whether pid is pausing between two tries at a lock: asleep in the system
// call a wait sleeps in.
bool WaitsForALock(pid_t pid)
{
    std::ifstream call(fs::path("/proc") / std::to_string(pid) / "syscall");
    long number = -1;
    call >> number;
    return number == SYS_clock_nanosleep || number == SYS_nanosleep;
}

}  // namespace

TEST_F(LockedFileTest, WhatThePathNamesDecidesWhatIsHeld)
{
    std::ofstream(dir_ / "profile.pro") << "old";
    fs::create_symlink("profile.pro", dir_ / "link.pro");
    ASSERT_EQ(::mkfifo((dir_ / "pipe.pro").c_str(), 0600), 0);
    struct Case {
        const char* name;
        LockedFile::State state;
    };
    for (const Case& c : {Case{"profile.pro", LockedFile::State::Held}, Case{"link.pro", LockedFile::State::Failed},
                          Case{"pipe.pro", LockedFile::State::NotRegular},
                          Case{"missing.pro", LockedFile::State::Absent}}) {
        const LockedFile file((dir_ / c.name).string(), LockedFile::Access::Write, LockDeadline());
        EXPECT_EQ(file.Is(), c.state) << c.name;
    }
    const LockedFile held((dir_ / "profile.pro").string(), LockedFile::Access::Write, LockDeadline());
    EXPECT_EQ(held.Stat().st_ino, InodeOf(dir_ / "profile.pro"));
}

// A save waiting for the lock of a file that an earlier save then replaces
// holds the new file, not the one no name leads to any more.
TEST_F(LockedFileTest, AFileReplacedWhileWaitingForItsLockIsTakenAgain)
{
    const fs::path profile = dir_ / "profile.pro";
    std::ofstream(profile) << "old";
    const int earlier = ::open(profile.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(earlier, 0);
    ASSERT_EQ(::flock(earlier, LOCK_EX), 0);
    int result[2];
    ASSERT_EQ(::pipe(result), 0);
    std::fflush(nullptr);
    const pid_t waiter = ::fork();
    ASSERT_GE(waiter, 0);
    if (waiter == 0) {
        // Its copy of the earlier save's descriptor would hold that lock too.
        ::close(earlier);
        const LockedFile file(profile.string(), LockedFile::Access::Write, LockDeadline());
        const ino_t held = file.Is() == LockedFile::State::Held ? file.Stat().st_ino : 0;
        ::_exit(::write(result[1], &held, sizeof held) == sizeof held ? 0 : 1);
    }
    ::close(result[1]);
    // Bounded by the test's own timeout: a waiter that never waits is a fault.
    while (!WaitsForALock(waiter))
        ::usleep(1000);

    std::ofstream(dir_ / "new.pro") << "new";
    fs::rename(dir_ / "new.pro", profile);
    ::close(earlier);
    ino_t held = 0;
    EXPECT_EQ(::read(result[0], &held, sizeof held), static_cast<ssize_t>(sizeof held));
    ::close(result[0]);
    EXPECT_EQ(held, InodeOf(profile));
    int status = 0;
    ASSERT_EQ(::waitpid(waiter, &status, 0), waiter);
}

// A lock held for good (anyone who may read a file may lock it) keeps a save
// and a read waiting no longer than the bound: they fail as InUse, and the
// file stays as it was. A reader's shared lock keeps only saves out.
TEST_F(LockedFileTest, AHolderThatKeepsTheLockFailsASaveAndAReadAsInUse)
{
    const fs::path profile = dir_ / "profile.pro";
    std::ofstream(profile) << "old";
    for (const int kind : {LOCK_EX, LOCK_SH}) {
        SCOPED_TRACE(kind == LOCK_EX ? "exclusive" : "shared");
        // Another open file of this process: flock locks of two such
        // conflict as those of two processes do.
        const int holder = ::open(profile.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(holder, 0);
        ASSERT_EQ(::flock(holder, kind), 0);
        AtomicFileWriter save(profile.string());
        EXPECT_TRUE(save.Write("new"));
        EXPECT_FALSE(save.Commit());
        EXPECT_EQ(save.Trouble(), FileTrouble::InUse);
        FileBytes bytes;
        EXPECT_EQ(bytes.Read(profile.string(), 100), kind == LOCK_SH);
        EXPECT_EQ(bytes.Trouble(), kind == LOCK_SH ? FileTrouble::None : FileTrouble::InUse);
        ::close(holder);
        EXPECT_EQ(testsupport::ReadBytes(profile), "old");
        EXPECT_EQ(testsupport::NamesIn(dir_), std::set<std::string>{"profile.pro"});
    }
}
