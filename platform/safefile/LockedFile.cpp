#include "platform/safefile/LockedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Files put in the path's place by other saves while this one waited, before
// giving up.
constexpr int kReplacedFiles = 64;

}  // namespace

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

LockTaken LockExclusively(int fd, bool wait)
{
    while (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
        if (errno == EWOULDBLOCK)
            return LockTaken::Busy;
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL)
            return LockTaken::Unsupported;
        if (errno != EINTR)
            return LockTaken::Failed;
    }
    return LockTaken::Held;
}

LockedFile::LockedFile(const std::string& path)
{
    for (int attempt = 0; attempt < kReplacedFiles; ++attempt) {
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0) {
            state_ = errno == ENOENT ? State::Absent : State::Failed;
            return;
        }
        if (S_ISLNK(named.st_mode)) {
            // A link put in place of the file checked before: not followed.
            errno = ELOOP;
            return;
        }
        if (!S_ISREG(named.st_mode)) {
            state_ = State::NotRegular;
            return;
        }
        // Non-blocking, in case something other than a regular file has
        // taken the name in the meantime.
        constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        fd_ = ::open(path.c_str(), O_RDWR | kFlags);
        if (fd_ < 0 && errno == EACCES)
            fd_ = ::open(path.c_str(), O_WRONLY | kFlags);
        if (fd_ < 0) {
            if (errno == ENOENT)
                continue;
            return;
        }
        if (LockExclusively(fd_, true) == LockTaken::Failed)
            return;
        if (::fstat(fd_, &stat_) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(stat_, named)) {
            state_ = S_ISREG(stat_.st_mode) ? State::Held : State::NotRegular;
            return;
        }
        ::close(fd_);
        fd_ = -1;
    }
}

LockedFile::~LockedFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}
