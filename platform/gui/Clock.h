// The one clock the windows read and schedule timers on. The program runs on
// SystemClock; tests install a FakeClock and move time by hand, so nothing
// ever sleeps.
#pragma once

#include "platform/base/WinTypes.h"

#include <cstdint>
#include <functional>

class Clock {
public:
    using TimerId = std::uint64_t;

    virtual ~Clock() = default;
    // Monotonic time in microseconds from an arbitrary start.
    virtual std::int64_t Microseconds() = 0;
    // A repeating timer: tick runs on the GUI thread every intervalMs until
    // stopped. Returns a non-zero id.
    virtual TimerId StartTimer(unsigned intervalMs, std::function<void()> tick) = 0;
    virtual void StopTimer(TimerId id) = 0;
    // Blocks the caller (the start-up detection waits this way).
    virtual void Sleep(unsigned ms) = 0;
};

// The installed clock; SetClock(nullptr) goes back to the system clock. The
// caller keeps ownership of an installed clock.
Clock& CurrentClock();
void SetClock(Clock* clock);

BOOL QueryPerformanceCounter(LARGE_INTEGER* value);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* value);
DWORD GetTickCount();
void Sleep(DWORD ms);
