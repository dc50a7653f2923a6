/*
 * A test clock whose time moves only on Advance or Sleep. Advance fires due timers in order of due
 * time, with ties going to the lower id. For example, a 0 ms timer started at 1,000,000 µs is
 * stretched to 1,000 µs, so Advance(3) fires it at 1,001,000, 1,002,000 and 1,003,000.
 */
#include "platform/gui/FakeClock.h"

#include <algorithm>

Clock::TimerId FakeClock::StartTimer(unsigned intervalMs, std::function<void()> tick)
{
    const TimerId id = nextId_++;
    // A zero interval would fire forever within one Advance.
    const std::int64_t interval = std::max<std::int64_t>(1, intervalMs) * 1000;
    timers_[id] = Timer{interval, now_ + interval, std::move(tick)};
    return id;
}

void FakeClock::StopTimer(TimerId id)
{
    timers_.erase(id);
}

void FakeClock::Sleep(unsigned ms)
{
    now_ += static_cast<std::int64_t>(ms) * 1000;
    slept_ += ms;
}

void FakeClock::Advance(unsigned ms)
{
    AdvanceMicroseconds(static_cast<std::int64_t>(ms) * 1000);
}

void FakeClock::AdvanceMicroseconds(std::int64_t us)
{
    const std::int64_t target = now_ + us;
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due))
                next = it;
        if (next == timers_.end())
            break;
        // The max keeps time from going back when a tick's Sleep has already pushed now_ past this
        // due time.
        now_ = std::max(now_, next->second.due);
        // The timer is rescheduled before the tick, so a StopTimer inside it sees a consistent
        // entry.
        next->second.due += next->second.intervalUs;
        // The tick may stop or restart timers, this one included.
        auto tick = next->second.tick;
        tick();
    }
    now_ = target;
}
