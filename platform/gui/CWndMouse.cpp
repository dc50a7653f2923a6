// How a window takes the mouse. Qt hands a press's moves and release to the
// widget pressed; the windows' code expects them where the pointer is, as
// the hit test sees it there: a release acts only over a window's items, a
// press on its caption or strips moves or sizes it and never ends as a
// click, and hover follows the pointer while a button is held. A window
// that captures the mouse (SetCapture) gets all of it, as it asked. A
// pointer that leaves, or comes back without moving, is told as well: the
// hover matches what lies under it.
#include "platform/gui/CWnd.h"

#include "platform/gui/X11Pointer.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

// How often the button is looked at while the window manager drags.
constexpr int kDragWatchMs = 15;

bool IsFrameCode(LRESULT code)
{
    return code == HTCAPTION || code == HTRIGHT || code == HTBOTTOM || code == HTBOTTOMRIGHT;
}

Qt::Edges EdgesOf(LRESULT hit)
{
    switch (hit) {
    case HTRIGHT:
        return Qt::RightEdge;
    case HTBOTTOM:
        return Qt::BottomEdge;
    default:
        return Qt::BottomEdge | Qt::RightEdge;
    }
}

} // namespace

void CWnd::SetCapture()
{
    grabMouse();
}

void CWnd::ReleaseCapture()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

BOOL CWnd::GetCursorPos(POINT* point)
{
    if (!point)
        return FALSE;
    const QPoint p = QCursor::pos();
    *point = POINT{p.x(), p.y()};
    return TRUE;
}

LRESULT CWnd::OnNcHitTest(POINT)
{
    return HTCLIENT;
}

UINT CWnd::MouseFlags(Qt::MouseButtons buttons)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    return flags;
}

UINT CWnd::MouseFlags(const QMouseEvent* event)
{
    return MouseFlags(event->buttons());
}

POINT CWnd::ScreenPoint(const QMouseEvent* event)
{
    const QPoint p = event->globalPosition().toPoint();
    return POINT{p.x(), p.y()};
}

POINT CWnd::ClientPoint(const QMouseEvent* event) const
{
    const QPoint p = event->position().toPoint();
    return POINT{p.x(), p.y()};
}

POINT CWnd::ClientPointAt(QPoint global) const
{
    const QPoint p = mapFromGlobal(global);
    return POINT{p.x(), p.y()};
}

POINT CWnd::ClientPointIn(const CWnd* target, const QMouseEvent* event) const
{
    return target == this ? ClientPoint(event) : target->ClientPointAt(event->globalPosition().toPoint());
}

void CWnd::ApplyHitCursor(LRESULT code)
{
    switch (code) {
    case HTRIGHT:
        setCursor(Qt::SizeHorCursor);
        break;
    case HTBOTTOM:
        setCursor(Qt::SizeVerCursor);
        break;
    case HTBOTTOMRIGHT:
        setCursor(Qt::SizeFDiagCursor);
        break;
    default:
        unsetCursor();
        break;
    }
}

bool CWnd::StartWindowMove(QPoint grabbedAt)
{
    constexpr int kMove = 8;
    QWindow* handle = window()->windowHandle();
    if (!handle)
        return false;
    // On X11 the window manager is told where the press was, so the window
    // keeps the point taken hold of under the pointer however far the
    // pointer has gone by the first move read; elsewhere Qt hands it over.
    if (const auto started = x11pointer::StartMoveResize(*handle, grabbedAt, kMove))
        return *started;
    return handle->startSystemMove();
}

bool CWnd::StartWindowResize(Qt::Edges edges, QPoint grabbedAt)
{
    constexpr int kRight = 3, kBottomRight = 4, kBottom = 5;
    QWindow* handle = window()->windowHandle();
    if (!handle)
        return false;
    const int direction = edges == Qt::RightEdge ? kRight : edges == Qt::BottomEdge ? kBottom : kBottomRight;
    if (const auto started = x11pointer::StartMoveResize(*handle, grabbedAt, direction))
        return *started;
    return handle->startSystemResize(edges);
}

std::optional<bool> CWnd::LeftButtonDownNow() const
{
    return x11pointer::LeftButtonDown();
}

CWnd* CWnd::WindowUnderPointer(QPoint global)
{
    auto* target = dynamic_cast<CWnd*>(QApplication::widgetAt(global));
    if (!target || !target->isEnabled())
        return nullptr;
    // A window behind a modal dialog takes no input.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && target->window() != modal)
        return nullptr;
    return target;
}

void CWnd::HoverTo(CWnd* target, const QMouseEvent* event)
{
    const LRESULT code = target->OnNcHitTest(ScreenPoint(event));
    target->ApplyHitCursor(code);
    if (code != HTCLIENT)
        return;
    const POINT at = ClientPointIn(target, event);
    target->OnMouseMove(MouseFlags(event), at);
}

void CWnd::ReleaseTo(CWnd* target, const QMouseEvent* event, bool captured)
{
    if (!captured && target->OnNcHitTest(ScreenPoint(event)) != HTCLIENT)
        return;
    const POINT at = ClientPointIn(target, event);
    if (event->button() == Qt::LeftButton)
        target->OnLButtonUp(MouseFlags(event), at);
    else
        target->OnRButtonUp(MouseFlags(event), at);
}

void CWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (frameDrag_ && FollowFrameDrag(event))
        return;
    if (QWidget::mouseGrabber() == this) {
        OnMouseMove(MouseFlags(event), ClientPoint(event));
        return;
    }
    // With a button held the moves keep coming here wherever the pointer
    // goes; they belong to the window under it.
    CWnd* target = event->buttons() != Qt::NoButton ? WindowUnderPointer(event->globalPosition().toPoint()) : this;
    if (target)
        HoverTo(target, event);
}

void CWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    EndWindowManagerDrag();
    const LRESULT code = OnNcHitTest(ScreenPoint(event));
    framePress_ = IsFrameCode(code);
    if (code == HTCLIENT)
        OnLButtonDown(MouseFlags(event), ClientPoint(event));
    else if (framePress_ && isWindow()) {
        FrameDrag drag;
        drag.pressAt = event->globalPosition().toPoint();
        drag.hit = code;
        frameDrag_ = drag;
    }
}

void CWnd::mouseReleaseEvent(QMouseEvent* event)
{
    const bool captured = QWidget::mouseGrabber() == this;
    if (event->button() == Qt::LeftButton) {
        const bool framePress = std::exchange(framePress_, false);
        if (frameDrag_ && frameDrag_->stage == FrameDrag::Stage::Following)
            FollowTo(event->globalPosition().toPoint());
        EndWindowManagerDrag();
        if (framePress)
            return;
    } else if (event->button() != Qt::RightButton) {
        return;
    }
    if (CWnd* target = captured ? this : WindowUnderPointer(event->globalPosition().toPoint()))
        ReleaseTo(target, event, captured);
}

void CWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (OnNcHitTest(ScreenPoint(event)) != HTCLIENT)
        return;
    framePress_ = false;
    OnLButtonDblClk(MouseFlags(event), ClientPoint(event));
}

void CWnd::HoverWherePointerIs()
{
    // A window holding the capture gets every move as it comes.
    if (QWidget::mouseGrabber())
        return;
    const QPoint global = QCursor::pos();
    // A child control, another window or one blocked by a modal dialog: no
    // item of this window is under the pointer.
    if (WindowUnderPointer(global) != this) {
        OnMouseLeave();
        return;
    }
    const LRESULT code = OnNcHitTest(POINT{global.x(), global.y()});
    ApplyHitCursor(code);
    if (code == HTCLIENT)
        OnMouseMove(MouseFlags(QGuiApplication::mouseButtons()), ClientPointAt(global));
}

void CWnd::enterEvent(QEnterEvent*)
{
    // A pointer that comes back without moving, as when a dialog over it
    // closes, brings no move with it.
    HoverWherePointerIs();
}

void CWnd::leaveEvent(QEvent*)
{
    OnMouseLeave();
}

bool CWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Qt tells a window nothing when the pointer moves from it onto a
    // child; the child's enter does.
    if (event->type() == QEvent::Enter)
        HoverWherePointerIs();
    return QWidget::eventFilter(watched, event);
}

bool CWnd::FollowFrameDrag(const QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere: the window manager took it.
        EndWindowManagerDrag();
        return false;
    }
    const QPoint global = event->globalPosition().toPoint();
    switch (frameDrag_->stage) {
    case FrameDrag::Stage::Pressed:
        if (global == frameDrag_->pressAt)
            return true;
        BeginFrameDrag();
        // A click after all: the move is the pointer's, for hover.
        return frameDrag_.has_value();
    case FrameDrag::Stage::WithWindowManager:
        return true;
    case FrameDrag::Stage::Following:
        break;
    }
    // Qt folds a move into the next one read, even one made after the
    // release: once the button is up, the release tells where the drag ends.
    if (LeftButtonDownNow() != false)
        FollowTo(global);
    return true;
}

void CWnd::FollowTo(QPoint global)
{
    const QPoint by = global - frameDrag_->pressAt;
    const QRect from = frameDrag_->startGeometry;
    if (frameDrag_->hit == HTCAPTION) {
        move(from.topLeft() + by);
        return;
    }
    const Qt::Edges edges = EdgesOf(frameDrag_->hit);
    const int w = edges & Qt::RightEdge ? std::max(from.width() + by.x(), std::max(1, minimumWidth())) : from.width();
    const int h =
        edges & Qt::BottomEdge ? std::max(from.height() + by.y(), std::max(1, minimumHeight())) : from.height();
    resize(w, h);
}

void CWnd::BeginFrameDrag()
{
    FrameDrag& drag = *frameDrag_;
    // A release already made waits in the queue: the press was a click, and
    // a drag handed to the window manager now would start after it, with no
    // button held, and stay. Nor is the window moved itself: under a window
    // manager's click grab, that release and the moves read before it may
    // carry where the pointer went after it.
    if (LeftButtonDownNow() == false) {
        frameDrag_.reset();
        return;
    }
    if (drag.hit == HTCAPTION ? StartWindowMove(drag.pressAt) : StartWindowResize(EdgesOf(drag.hit), drag.pressAt)) {
        drag.stage = FrameDrag::Stage::WithWindowManager;
        WatchWindowManagerDrag();
        return;
    }
    drag.stage = FrameDrag::Stage::Following;
    drag.startGeometry = QRect(pos(), size());
}

void CWnd::WatchWindowManagerDrag()
{
    if (!dragWatch_) {
        dragWatch_ = new QTimer(this);
        dragWatch_->setInterval(kDragWatchMs);
        QObject::connect(dragWatch_, &QTimer::timeout, this, [this] { CheckWindowManagerDrag(); });
    }
    dragWatch_->start();
}

void CWnd::CheckWindowManagerDrag()
{
    if (frameDrag_ && frameDrag_->stage == FrameDrag::Stage::WithWindowManager && LeftButtonDownNow().value_or(false))
        return;
    EndWindowManagerDrag();
}

void CWnd::EndWindowManagerDrag()
{
    // The button is up. A window manager that had the release has ended its
    // drag before it reads this; one that has yet to start (the release came
    // before it took the pointer) is told not to, or it would carry the
    // window about with no button held.
    if (frameDrag_ && frameDrag_->stage == FrameDrag::Stage::WithWindowManager)
        if (QWindow* handle = windowHandle())
            x11pointer::CancelMoveResize(*handle);
    EndFrameDrag();
}

void CWnd::EndFrameDrag()
{
    if (dragWatch_)
        dragWatch_->stop();
    frameDrag_.reset();
}
