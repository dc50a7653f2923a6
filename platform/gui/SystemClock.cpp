/*
 * Keeps each running Qt timer in a map from its numbered id to the QTimer and its callback, and
 * sends every timeout through Tick, which looks the id up again so that a timer taken out by
 * StopTimer never runs its callback. While lockwaithold reports a hold, Tick queues at most one
 * run per timer through RunOrHold and marks tickHeld until that run happens. Time comes from the
 * steady clock, and Sleep blocks the calling thread.
 */
#include "platform/gui/SystemClock.h"

#include "platform/gui/LockWaitHold.h"

#include <QTimer>

#include <chrono>
#include <thread>
#include <utility>

SystemClock::SystemClock() = default;

SystemClock::~SystemClock()
{
    // Timers already passed to StopTimer are no longer in the map; deleteLater disposes of them.
    for (auto& [id, running] : timers_)
        delete running.timer;
    timers_.clear();
}

std::int64_t SystemClock::Microseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

Clock::TimerId SystemClock::StartTimer(unsigned intervalMs, std::function<void()> tick)
{
    // Ids count up from 1, so an id from a stopped timer is not handed to a later one and finds no
    // entry.
    const TimerId id = nextId_++;
    auto* timer = new QTimer;
    timer->setInterval(static_cast<int>(intervalMs));
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id] { Tick(id); });
    timers_[id] = Running{timer, std::move(tick)};
    timer->start();
    return id;
}

void SystemClock::StopTimer(TimerId id)
{
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    QTimer* timer = it->second.timer;
    timers_.erase(it);
    timer->stop();
    // A handler may stop its own timer while the timer is emitting.
    timer->deleteLater();
}

void SystemClock::Tick(TimerId id)
{
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    if (lockwaithold::Holding()) {
        // std::exchange sets the flag and returns its old value, so further timeouts during the
        // same hold queue nothing more.
        if (!std::exchange(it->second.tickHeld, true))
            lockwaithold::RunOrHold([this, id] {
                auto held = timers_.find(id);
                if (held == timers_.end())
                    return;
                held->second.tickHeld = false;
                // The tick may stop its own timer.
                const std::function<void()> tick = held->second.tick;
                tick();
            });
        return;
    }
    // Copied first, as in the held case: a tick that stops its own timer erases the entry holding
    // the function.
    const std::function<void()> tick = it->second.tick;
    tick();
}

void SystemClock::Sleep(unsigned ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
