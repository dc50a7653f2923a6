#include "platform/gui/LockWaitHold.h"

#include <QCoreApplication>

#include <deque>
#include <utility>

namespace lockwaithold {

namespace {

// Everything here runs on the GUI thread: the waits that hold are the ones
// whose windows paint, and posted messages, the quit and timers are
// delivered there.
bool waiting = false;
std::deque<std::function<void()>> held;
bool nextPosted = false;

void PostNext();

void RunNext()
{
    nextPosted = false;
    // A wait begun meanwhile (a held call saved or opened) ends by posting
    // this again.
    if (waiting || held.empty())
        return;
    std::function<void()> call = std::move(held.front());
    held.pop_front();
    // The next one is posted before this one runs, so a loop this one opens
    // (a message box) runs it, as it would have run it had it arrived then.
    PostNext();
    call();
}

void PostNext()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (nextPosted || held.empty() || !app)
        return;
    nextPosted = true;
    QMetaObject::invokeMethod(app, [] { RunNext(); }, Qt::QueuedConnection);
}

} // namespace

bool Holding()
{
    return waiting || !held.empty();
}

void RunOrHold(std::function<void()> call)
{
    if (Holding()) {
        held.push_back(std::move(call));
        return;
    }
    call();
}

void WaitBegan()
{
    waiting = true;
}

void WaitEnded()
{
    waiting = false;
    PostNext();
}

} // namespace lockwaithold
