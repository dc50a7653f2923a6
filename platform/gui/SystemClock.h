// The real clock: steady time and Qt timers on the GUI thread's event loop.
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
    std::map<TimerId, QTimer*> timers_;
    TimerId nextId_ = 1;
};
