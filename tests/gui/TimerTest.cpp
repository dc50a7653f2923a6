/*
 * Tests window timers run from a fake clock. SetTimer registers with the clock installed through
 * SetClock, Advance fires each due timer in time order by calling the window's OnTimer, and
 * GetTickCount, QueryPerformanceCounter and Sleep read or move the same clock. The fixture
 * installs the clock before each test and removes it afterwards.
 */
#include "platform/gui/CWnd.h"
#include "platform/gui/FakeClock.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TimerWindow : public CWnd {
public:
    // Each tick's timer id and the tick count when it fired.
    std::vector<std::pair<UINT_PTR, DWORD>> ticks;
    // Id whose handler kills its own timer on the first tick; 0 kills none.
    UINT_PTR stopAfterFirst = 0;
    void OnTimer(UINT_PTR id) override
    {
        ticks.emplace_back(id, GetTickCount());
        if (id == stopAfterFirst)
            KillTimer(id);
    }
};

class FakeClockTest : public ::testing::Test {
protected:
    void SetUp() override { SetClock(&clock); }
    void TearDown() override { SetClock(nullptr); }
    FakeClock clock;
};

TEST_F(FakeClockTest, TimersFireInTimeOrderAsTimeMoves)
{
    TimerWindow window;
    const DWORD start = GetTickCount();
    window.SetTimer(200, 500);
    window.SetTimer(100, 100);
    // 550 ms fires the 100 ms timer at 100 to 500 and the 500 ms timer at 500; at the tie, the 500
    // ms tick comes first.
    clock.Advance(550);
    // Five 100-ms ticks and one 500-ms tick, the 500 one after the fourth.
    ASSERT_EQ(window.ticks.size(), 6u);
    EXPECT_EQ(window.ticks[4].first, 200u);
    EXPECT_EQ(window.ticks[4].second - start, 500u);
    EXPECT_EQ(window.ticks[5].first, 100u);

    // The same id restarts its timer; a killed one stays quiet.
    window.ticks.clear();
    window.SetTimer(100, 300);
    EXPECT_TRUE(window.KillTimer(200));
    EXPECT_FALSE(window.KillTimer(200));
    // Restarted at 550, timer 100 fires at 850 and 1150; killed timer 200 would have fired at
    // 1000, so two ticks.
    clock.Advance(600);
    EXPECT_EQ(window.ticks.size(), 2u);
}

TEST_F(FakeClockTest, HandlerMayKillItsOwnTimerAndWindowTakesItsTimersAlong)
{
    {
        TimerWindow window;
        window.stopAfterFirst = 1;
        window.SetTimer(1, 100);
        window.SetTimer(2, 100);
        // Timer 1 dies in its first handler while timer 2 keeps going, leaving one running.
        clock.Advance(300);
        EXPECT_EQ(std::count_if(window.ticks.begin(), window.ticks.end(), [](auto& t) { return t.first == 1; }), 1);
        EXPECT_EQ(clock.RunningTimers(), 1u);
    }
    EXPECT_EQ(clock.RunningTimers(), 0u);
}

TEST_F(FakeClockTest, CounterAndTicksFollowTheClock)
{
    LARGE_INTEGER frequency;
    LARGE_INTEGER before;
    LARGE_INTEGER after;
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    QueryPerformanceCounter(&before);
    clock.Advance(1234);
    // Sleep moves the clock too, so the counter spans 1234 + 66 = 1300 ms.
    Sleep(66);
    QueryPerformanceCounter(&after);
    EXPECT_EQ((after.QuadPart - before.QuadPart) * 1000 / frequency.QuadPart, 1300);
    EXPECT_EQ(clock.SleptMilliseconds(), 66);
    EXPECT_FALSE(QueryPerformanceCounter(nullptr));
}

} // namespace
