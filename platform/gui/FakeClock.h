// A clock for tests: time stands still until Advance moves it, firing every
// timer that falls due on the way, in time order.
#pragma once

#include "platform/gui/Clock.h"

#include <map>

class FakeClock : public Clock {
public:
    std::int64_t Microseconds() override { return now_; }
    TimerId StartTimer(unsigned intervalMs, std::function<void()> tick) override;
    void StopTimer(TimerId id) override;
    // Moves time without firing timers, as a blocked thread would.
    void Sleep(unsigned ms) override;

    void Advance(unsigned ms);
    void AdvanceMicroseconds(std::int64_t us);

    std::size_t RunningTimers() const { return timers_.size(); }
    // Total time spent in Sleep, for start-up wait checks.
    std::int64_t SleptMilliseconds() const { return slept_; }

private:
    struct Timer {
        std::int64_t intervalUs;
        std::int64_t due;
        std::function<void()> tick;
    };
    std::int64_t now_ = 1'000'000;
    std::int64_t slept_ = 0;
    std::map<TimerId, Timer> timers_;
    TimerId nextId_ = 1;
};
