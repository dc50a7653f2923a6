#include "platform/safefile/LockWait.h"

#include <algorithm>
#include <cerrno>
#include <sys/file.h>
#include <thread>

namespace {

LockWaitObserver* observer = nullptr;
// The first pause between two tries, and the longest: short enough that a
// lock let go is taken at once, and that the observer runs often.
constexpr std::chrono::microseconds kFirstPause{500};
constexpr std::chrono::microseconds kLongestPause{5000};

// Whether an observed wait is under way: a wait begun while the observer
// runs (something it paints reads a file) just sleeps.
bool observing = false;

// Tells the observer of one wait that had to wait, and of its end.
class ObservedWait {
public:
    ObservedWait() = default;
    ObservedWait(const ObservedWait&) = delete;
    ObservedWait& operator=(const ObservedWait&) = delete;
    ~ObservedWait()
    {
        if (told_) {
            told_->Ended();
            observing = false;
        }
    }

    void Pause()
    {
        if (!told_ && observer && !observing) {
            told_ = observer;
            observing = true;
        }
        if (told_)
            told_->Waiting();
        std::this_thread::sleep_for(pause_);
        pause_ = std::min(pause_ * 2, kLongestPause);
    }

private:
    LockWaitObserver* told_ = nullptr;
    std::chrono::microseconds pause_ = kFirstPause;
};

}  // namespace

void SetLockWaitObserver(LockWaitObserver* newObserver)
{
    observer = newObserver;
}

LockTaken TakeLock(int fd, int kind, const LockDeadline* deadline)
{
    ObservedWait wait;
    for (;;) {
        if (::flock(fd, kind | LOCK_NB) == 0)
            return LockTaken::Held;
        if (errno == EINTR)
            continue;
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL)
            return LockTaken::Unsupported;
        if (errno != EWOULDBLOCK)
            return LockTaken::Failed;
        if (!deadline || deadline->Passed())
            return LockTaken::Busy;
        wait.Pause();
    }
}
