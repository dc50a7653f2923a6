// The file a save holds is the one its path names once the lock is taken,
// never one a link leads to.
#include "platform/safefile/LockedFile.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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

// Whether process pid waits for a lock, as the kernel lists it.
bool WaitsForALock(pid_t pid)
{
    std::ifstream locks("/proc/locks");
    const std::string waiter = ' ' + std::to_string(pid) + ' ';
    for (std::string line; std::getline(locks, line);)
        if (line.find("->") != std::string::npos && line.find(waiter) != std::string::npos)
            return true;
    return false;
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
        const LockedFile file((dir_ / c.name).string());
        EXPECT_EQ(file.Is(), c.state) << c.name;
    }
    const LockedFile held((dir_ / "profile.pro").string());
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
        const LockedFile file(profile.string());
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
