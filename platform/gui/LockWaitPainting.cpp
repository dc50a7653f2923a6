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
    if (!droppedPresses_) {
        qApp->removeEventFilter(this);
        filtering_ = false;
    }
    lockwaithold::WaitEnded();
}

bool LockWaitPainting::eventFilter(QObject* watched, QEvent* event)
{
    // The window system's events only: the program's own (a close it asks
    // for) go through.
    if (!event->spontaneous() || !IsUserInput(event->type()))
        return QObject::eventFilter(watched, event);
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
                       event->type() == QEvent::MouseButtonDblClick;
    if (waiting_) {
        // A press whose release comes during the wait too is done with.
        if (mouse && event->type() != QEvent::MouseButtonRelease)
            droppedPresses_ |= static_cast<QMouseEvent*>(event)->button();
        else if (mouse)
            droppedPresses_ &= ~static_cast<QMouseEvent*>(event)->button();
        return true;
    }
    // After the wait: only the releases of buttons pressed during it.
    if (event->type() != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (!(droppedPresses_ & button))
        return QObject::eventFilter(watched, event);
    droppedPresses_ &= ~button;
    if (!droppedPresses_) {
        qApp->removeEventFilter(this);
        filtering_ = false;
    }
    return true;
}
