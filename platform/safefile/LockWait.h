// Waiting for a file's lock (flock): never longer than a bound, and with the
// program free to go on painting its windows meanwhile. Anyone who may read
// a file can lock it, so a holder may never let go.
#pragma once

#include <chrono>

// What the program does while a lock is waited for: Waiting is called again
// and again, a few milliseconds apart, and Ended once when the wait is over.
// Only a wait that had to wait calls them.
class LockWaitObserver {
public:
    virtual ~LockWaitObserver() = default;
    virtual void Waiting() = 0;
    virtual void Ended() = 0;
};

// The program's observer (not owned); none, the default, just sleeps.
void SetLockWaitObserver(LockWaitObserver* observer);

// The moment a save or a read of a file gives up waiting for its locks:
// about five seconds after it began, however many locks it waits for.
class LockDeadline {
public:
    static constexpr std::chrono::seconds kBound{5};

    LockDeadline() : LockDeadline(kBound) {}
    // One that gives up after bound instead; none at all at zero.
    explicit LockDeadline(std::chrono::steady_clock::duration bound) : end_(std::chrono::steady_clock::now() + bound) {}
    bool Passed() const { return std::chrono::steady_clock::now() >= end_; }

private:
    std::chrono::steady_clock::time_point end_;
};

enum class LockTaken { Held, Busy, Unsupported, Failed };

// Takes a flock of kind (LOCK_SH or LOCK_EX) on fd; a kind already held is
// converted. Waits for other holders until deadline passes, or not at all
// without one: Busy then. Unsupported where the file system takes no locks
// (the caller goes on without).
LockTaken TakeLock(int fd, int kind, const LockDeadline* deadline);
