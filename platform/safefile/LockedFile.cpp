/*
 * Opens the regular file a path names without following links, locks it through TakeLock, then
 * checks by device and inode that the path still names the locked file. The constructor loops
 * until the deadline: a name that vanishes before open, or a file replaced while the lock was
 * awaited, closes the descriptor and tries again. LockAndCheck serves both the constructor and
 * MakeExclusive; true means state_ is final, false means the lock or check did not hold. The
 * destructor's close releases the lock.
 */
#include "platform/safefile/LockedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

bool SameFile(const struct stat& a, const struct stat& b)
{
    // Device and inode together name one file; an inode number alone repeats across file systems.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

LockedFile::LockedFile(const std::string& path, Access access, const LockDeadline& deadline) : path_(path)
{
    // Other saves may put new files in the path's place while this one
    // waits: it tries again until the deadline, however often.
    do {
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0) {
            state_ = errno == ENOENT ? State::Absent : State::Failed;
            return;
        }
        if (S_ISLNK(named.st_mode)) {
            // A link put in place of the file checked before: not followed.
            errno = ELOOP;
            // state_ keeps its default, Failed.
            return;
        }
        if (!S_ISREG(named.st_mode)) {
            state_ = State::NotRegular;
            return;
        }
        // Non-blocking, in case something other than a regular file has
        // taken the name in the meantime.
        constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        if (access == Access::Read) {
            fd_ = ::open(path.c_str(), O_RDONLY | kFlags);
        } else {
            fd_ = ::open(path.c_str(), O_RDWR | kFlags);
            if (fd_ < 0 && errno == EACCES)
                fd_ = ::open(path.c_str(), O_WRONLY | kFlags);
        }
        if (fd_ < 0) {
            // The name vanished between lstat and open; the loop's deadline check still bounds the
            // retries.
            if (errno == ENOENT)
                continue;
            return;
        }
        if (LockAndCheck(access == Access::Read ? LOCK_SH : LOCK_EX, deadline))
            return;
        ::close(fd_);
        fd_ = -1;
        // Busy already spent the deadline waiting; only a mismatch after locking loops again.
        if (state_ == State::InUse)
            return;
    } while (!deadline.Passed());
    state_ = State::InUse;
}

LockedFile::~LockedFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool LockedFile::LockAndCheck(int kind, const LockDeadline& deadline)
{
    const LockTaken taken = TakeLock(fd_, kind, &deadline);
    switch (taken) {
    case LockTaken::Busy:
        state_ = State::InUse;
        return false;
    case LockTaken::Failed:
        state_ = State::Failed;
        return true;
    case LockTaken::Held:
    case LockTaken::Unsupported:
        // Unsupported goes on without a lock, so Locked() reports false.
        locked_ = taken == LockTaken::Held;
        break;
    }
    struct stat named {};
    // stat_ comes from the descriptor, so Stat() describes the opened file, not whatever the path
    // names now.
    if (::fstat(fd_, &stat_) == 0 && ::lstat(path_.c_str(), &named) == 0 && SameFile(stat_, named)) {
        state_ = S_ISREG(stat_.st_mode) ? State::Held : State::NotRegular;
        return true;
    }
    state_ = State::Failed;
    return false;
}

bool LockedFile::MakeExclusive(const LockDeadline& deadline)
{
    if (LockAndCheck(LOCK_EX, deadline) && state_ == State::Held)
        return true;
    // Drops any lock still held, so a false return leaves the file unlocked.
    if (fd_ >= 0)
        ::flock(fd_, LOCK_UN);
    if (state_ == State::Held)
        state_ = State::Failed;
    return false;
}
