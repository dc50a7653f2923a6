#include "platform/gui/SystemClock.h"

#include <QTimer>

#include <chrono>
#include <thread>

SystemClock::SystemClock() = default;

SystemClock::~SystemClock()
{
    for (auto& [id, timer] : timers_)
        delete timer;
    timers_.clear();
}

std::int64_t SystemClock::Microseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

Clock::TimerId SystemClock::StartTimer(unsigned intervalMs, std::function<void()> tick)
{
    const TimerId id = nextId_++;
    auto* timer = new QTimer;
    timer->setInterval(static_cast<int>(intervalMs));
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, std::move(tick));
    timers_[id] = timer;
    timer->start();
    return id;
}

void SystemClock::StopTimer(TimerId id)
{
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    QTimer* timer = it->second;
    timers_.erase(it);
    timer->stop();
    // A handler may stop its own timer while the timer is emitting.
    timer->deleteLater();
}

void SystemClock::Sleep(unsigned ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
