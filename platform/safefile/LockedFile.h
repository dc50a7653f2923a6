// A file being saved, held by its saver: saves of it by several processes
// take turns, and each works on the very file it checked.
#pragma once

#include <string>
#include <sys/stat.h>

// Whether a and b are the one file.
bool SameFile(const struct stat& a, const struct stat& b);

enum class LockTaken { Held, Busy, Unsupported, Failed };
// Takes an exclusive flock on fd, waiting for its holder or not. Unsupported
// where the file system takes no locks (the caller goes on without).
LockTaken LockExclusively(int fd, bool wait);

// The regular file at path, opened without following a link, locked, and
// confirmed to be still the file the path names once the lock is taken (a
// save that held it before may have put a new file in its place). Closing it
// releases the lock.
class LockedFile {
public:
    enum class State { Held, Absent, NotRegular, Failed };

    explicit LockedFile(const std::string& path);
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    State Is() const { return state_; }
    // Open for reading and writing, or for writing alone where the user may
    // not read it.
    int Fd() const { return fd_; }
    const struct stat& Stat() const { return stat_; }

private:
    State state_ = State::Failed;
    int fd_ = -1;
    struct stat stat_ {};
};
