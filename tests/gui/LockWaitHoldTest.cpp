// What arrives on its own while a save or an open waits for a file's lock is
// held until the wait ends, then acts in the order it came: a posted message
// once, a timer that came due many times with one tick, and only if it still
// runs then; what is posted after the wait comes after what was held. A
// message box the first held message opens runs the next one inside it, as
// it would had both come after the wait.
#include "platform/gui/CDialog.h"
#include "platform/gui/LockWaitPainting.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UINT kFirst = WM_USER + 1;
constexpr UINT kSecond = WM_USER + 2;
constexpr UINT kAfter = WM_USER + 3;
constexpr UINT_PTR kRunning = 7;
constexpr UINT_PTR kStopped = 8;

class Recorder : public CWnd {
public:
    std::vector<std::string> seen;

    Recorder()
    {
        for (UINT message : {kFirst, kSecond, kAfter})
            OnMessage(message, [this, message](WPARAM, LPARAM) {
                seen.push_back("message " + std::to_string(message - WM_USER));
                return LRESULT{0};
            });
    }
    void OnTimer(UINT_PTR id) override
    {
        seen.push_back("tick " + std::to_string(id));
        KillTimer(id);
    }
};

// A wait as the program runs one: the observer is told again and again,
// until until() holds, then of the end.
void WaitUntil(LockWaitPainting& wait, const std::function<bool()>& until)
{
    while (!until())
        wait.Waiting();
}

class LockWaitHold : public ::testing::Test {
protected:
    CDialog parent{0, nullptr};
    Recorder* window = new Recorder;
    LockWaitPainting wait;

    void SetUp() override { ASSERT_TRUE(window->Create(&parent, RECT{0, 0, 10, 10}, 1)); }
    void Post(UINT message) { ASSERT_TRUE(PostMessage(window->GetSafeHwnd(), message, 0, 0)); }
};

TEST_F(LockWaitHold, MessagesAndTimersActAfterTheWaitInTheOrderTheyCame)
{
    Post(kFirst);
    wait.Waiting();
    Post(kSecond);
    wait.Waiting();
    window->SetTimer(kRunning, 1);
    window->SetTimer(kStopped, 1);
    // Started after the program's timers, with their interval: by its third
    // tick theirs have come due three times each.
    int witnessed = 0;
    QTimer witness;
    witness.setTimerType(Qt::PreciseTimer);
    QObject::connect(&witness, &QTimer::timeout, [&] { ++witnessed; });
    witness.start(1);
    WaitUntil(wait, [&] { return witnessed >= 3; });
    window->KillTimer(kStopped);
    EXPECT_TRUE(window->seen.empty()) << window->seen.front() << " acted during the wait";

    wait.Ended();
    Post(kAfter);
    ProcessPending();
    EXPECT_EQ(window->seen, (std::vector<std::string>{"message 1", "message 2", "tick 7", "message 3"}));
}

TEST_F(LockWaitHold, AMessageBoxTheFirstHeldMessageOpensRunsTheNext)
{
    QEventLoop box;
    window->OnMessage(kFirst, [&](WPARAM, LPARAM) {
        window->seen.push_back("box opens");
        // A box the next message never reaches is given up, not waited for.
        QTimer::singleShot(2000, &box, &QEventLoop::quit);
        box.exec();
        window->seen.push_back("box answered");
        return LRESULT{0};
    });
    window->OnMessage(kSecond, [&](WPARAM, LPARAM) {
        window->seen.push_back(box.isRunning() ? "message 2 inside the box" : "message 2");
        box.quit();
        return LRESULT{0};
    });
    wait.Waiting();
    Post(kFirst);
    Post(kSecond);
    // Each call handles what was posted before it.
    wait.Waiting();
    wait.Waiting();
    EXPECT_TRUE(window->seen.empty()) << window->seen.front() << " acted during the wait";
    wait.Ended();
    ProcessPending();
    EXPECT_EQ(window->seen, (std::vector<std::string>{"box opens", "message 2 inside the box", "box answered"}));
}

} // namespace
