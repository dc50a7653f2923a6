// The real clock: steady time and Qt timers on the GUI thread's event loop.
// A timer that comes due while a save or an open waits for a file's lock
// ticks once after the wait, if it still runs then (LockWaitHold.h).
#pragma once

#include "platform/gui/Clock.h"

#include <map>
#include <memory>

class QTimer;

class SystemClock : public Clock {
public:
    SystemClock();
    ~SystemClock() override;

    std::int64_t Microseconds() override;
    TimerId StartTimer(unsigned intervalMs, std::function<void()> tick) override;
    void StopTimer(TimerId id) override;
    void Sleep(unsigned ms) override;

private:
    struct Running {
        QTimer* timer = nullptr;
        std::function<void()> tick;
        bool tickHeld = false;
    };

    void Tick(TimerId id);

    std::map<TimerId, Running> timers_;
    TimerId nextId_ = 1;
};
