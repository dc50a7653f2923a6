#include "platform/gui/LockWaitPainting.h"

#include "platform/gui/LockWaitHold.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QThread>

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

void LockWaitPainting::Waiting()
{
    if (!OnGuiThread())
        return;
    if (!waiting_) {
        waiting_ = true;
        if (!filtering_)
            qApp->installEventFilter(this);
        filtering_ = true;
        QApplication::setOverrideCursor(Qt::BusyCursor);
        lockwaithold::WaitBegan();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void LockWaitPainting::Ended()
{
    if (!waiting_)
        return;
    waiting_ = false;
    QApplication::restoreOverrideCursor();
    if (!droppedPresses_)
        StopFiltering();
    lockwaithold::WaitEnded();
}

void LockWaitPainting::StopFiltering()
{
    qApp->removeEventFilter(this);
    filtering_ = false;
}

bool LockWaitPainting::eventFilter(QObject* watched, QEvent* event)
{
    // The window system's events only: the program's own (a close it asks
    // for) go through.
    if (!event->spontaneous())
        return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick;
    if (waiting_) {
        if (!IsUserInput(type))
            return QObject::eventFilter(watched, event);
        // A press whose release comes during the wait too is done with.
        if (mouse && type != QEvent::MouseButtonRelease)
            droppedPresses_ |= static_cast<QMouseEvent*>(event)->button();
        else if (mouse)
            droppedPresses_ &= ~static_cast<QMouseEvent*>(event)->button();
        return true;
    }
    if (mouse || type == QEvent::MouseMove)
        return DropReleaseAfterWait(*static_cast<QMouseEvent*>(event)) || QObject::eventFilter(watched, event);
    return QObject::eventFilter(watched, event);
}

bool LockWaitPainting::DropReleaseAfterWait(const QMouseEvent& event)
{
    const Qt::MouseButton button = event.button();
    const bool drop = event.type() == QEvent::MouseButtonRelease && (droppedPresses_ & button);
    // Qt swallows that release where a message opened since blocks the
    // window the press went to: the button is up by the time another event
    // comes, and a press of it is the user's after the wait.
    droppedPresses_ &= event.buttons() & ~button;
    if (!droppedPresses_)
        StopFiltering();
    return drop;
}
