/*
 * Sends the Windows-style time calls to whichever clock is installed, or to one static SystemClock
 * when none is, so counters, tick counts and sleeps all follow a test's FakeClock once SetClock
 * gives it.
 */
#include "platform/gui/Clock.h"

#include "platform/gui/SystemClock.h"

namespace {

Clock* installedClock = nullptr;

} // namespace

Clock& CurrentClock()
{
    static SystemClock systemClock;
    return installedClock ? *installedClock : systemClock;
}

void SetClock(Clock* clock)
{
    installedClock = clock;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* value)
{
    if (!value)
        return FALSE;
    value->QuadPart = CurrentClock().Microseconds();
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* value)
{
    if (!value)
        return FALSE;
    // The counter is in microseconds, so its frequency is a fixed million a second.
    value->QuadPart = 1'000'000;
    return TRUE;
}

DWORD GetTickCount()
{
    return static_cast<DWORD>(CurrentClock().Microseconds() / 1000);
}

void Sleep(DWORD ms)
{
    CurrentClock().Sleep(ms);
}
