// A file being saved or read, locked by its user: saves of it take turns,
// reads come before or after a save, never during one, and each works on
// the very file it checked.
#pragma once

#include "platform/safefile/LockWait.h"

#include <string>
#include <sys/stat.h>

// Whether a and b are the one file.
bool SameFile(const struct stat& a, const struct stat& b);

// The regular file at path, opened without following a link, locked (shared
// to read it, exclusive to write it), and confirmed to be still the file the
// path names once the lock is taken (a save that held it before may have put
// a new file in its place: that one is taken instead). Waits for other
// holders until the deadline, then is InUse. Where the file system takes no
// locks it is held without. Closing it releases the lock.
class LockedFile {
public:
    enum class Access { Read, Write };
    enum class State { Held, Absent, NotRegular, InUse, Failed };

    LockedFile(const std::string& path, Access access, const LockDeadline& deadline);
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    State Is() const { return state_; }
    // Read: open for reading. Write: open for reading and writing, or for
    // writing alone where the user may not read it.
    int Fd() const { return fd_; }
    const struct stat& Stat() const { return stat_; }
    // False where the file system takes no locks: others' saves may be
    // under way.
    bool Locked() const { return locked_; }

    // Turns a shared lock exclusive. False, with the lock released and State
    // InUse, when the deadline passes first, or Failed when the path names
    // another file once it is taken (a save replaced it meanwhile).
    bool MakeExclusive(const LockDeadline& deadline);

private:
    // Takes the lock of kind, then checks that path still names the file.
    // False when it does not.
    bool LockAndCheck(int kind, const LockDeadline& deadline);

    std::string path_;
    State state_ = State::Failed;
    bool locked_ = false;
    int fd_ = -1;
    struct stat stat_ {};
};
