/*
 * Bases the window on QWidget: a handle map lets posted messages find live windows, and paints are
 * deferred passes that run OnPaint into a kept frame image, which paintEvent only copies to the
 * screen. PaintFrame points paintTarget_ at the frame so DCs made in OnPaint draw there, and
 * records the window in PaintingWindows so a modal loop can flush partial frames. A colour key
 * becomes a window mask, and timers and messages are routed to the virtual handlers.
 */
#include "platform/gui/CWnd.h"

#include "platform/gui/CBitmap.h"
#include "platform/gui/CDC.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CIcon.h"
#include "platform/gui/Clock.h"
#include "platform/gui/ColorConvert.h"
#include "platform/gui/ColourKeyShape.h"
#include "platform/gui/GuiServices.h"
#include "platform/gui/GuiPlatform.h"

#include <QBitmap>
#include <QRegion>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Handle to window, touched on the GUI thread only.
std::unordered_map<HWND, CWnd*>& Windows()
{
    static std::unordered_map<HWND, CWnd*> windows;
    return windows;
}

// Windows whose OnPaint is running now; a modal loop opened inside one OnPaint can run other
// windows' passes, so more than one can be listed.
std::vector<CWnd*>& PaintingWindows()
{
    static std::vector<CWnd*> painting;
    return painting;
}

} // namespace

CWnd::CWnd(CWnd* parent) : QWidget(parent)
{
    // Mouse tracking delivers moves with no button held. The opaque-paint attributes skip Qt's
    // background fill, since paintEvent covers every pixel from the frame or with kUnpainted.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

CWnd::~CWnd()
{
    KillAllTimers();
    ReleaseHandle();
    auto& painting = PaintingWindows();
    // A window destroyed during its own OnPaint must not stay in the list that
    // ShowPaintsInProgress walks.
    painting.erase(std::remove(painting.begin(), painting.end(), this), painting.end());
    for (CEdit* control : controls_)
        control->ParentGone();
}

CWnd* CWnd::FromHandle(HWND window)
{
    auto it = Windows().find(window);
    return it == Windows().end() ? nullptr : it->second;
}

HWND CWnd::AcquireHandle()
{
    // The handle is made once and kept until ReleaseHandle, so repeated calls return the same one.
    if (!m_hWnd) {
        m_hWnd = platform::NewWindowHandle();
        Windows()[m_hWnd] = this;
    }
    return m_hWnd;
}

void CWnd::ReleaseHandle()
{
    if (m_hWnd)
        Windows().erase(m_hWnd);
    m_hWnd = nullptr;
}

BOOL CWnd::Create(CWnd* parent, const RECT& rect, UINT id)
{
    // A window without a parent cannot be made a child here; it fails and nothing changes.
    if (!parent)
        return FALSE;
    setParent(parent);
    controlId_ = id;
    AcquireHandle();
    MoveWindow(rect);
    show();
    return TRUE;
}

CWnd* CWnd::GetParent() const
{
    return dynamic_cast<CWnd*>(parentWidget());
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    // Negative sizes clamp to 0: a RECT with right below left gives width 0.
    setGeometry(x, y, std::max(0, width), std::max(0, height));
    if (repaint)
        Invalidate(FALSE);
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint)
{
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void CWnd::GetClientRect(RECT* rect) const
{
    if (rect)
        *rect = RECT{0, 0, width(), height()};
}

void CWnd::GetWindowRect(RECT* rect) const
{
    if (!rect)
        return;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    *rect = RECT{origin.x(), origin.y(), origin.x() + width(), origin.y() + height()};
}

void CWnd::ClientToScreen(POINT* point) const
{
    if (!point)
        return;
    const QPoint p = mapToGlobal(QPoint(point->x, point->y));
    *point = POINT{p.x(), p.y()};
}

void CWnd::ScreenToClient(POINT* point) const
{
    if (!point)
        return;
    const QPoint p = mapFromGlobal(QPoint(point->x, point->y));
    *point = POINT{p.x(), p.y()};
}

void CWnd::ScreenToClient(RECT* rect) const
{
    if (!rect)
        return;
    // The corners are mapped separately, so the size is kept, and a rect that extends past the
    // window's top-left gets negative coordinates.
    POINT topLeft{rect->left, rect->top};
    POINT bottomRight{rect->right, rect->bottom};
    ScreenToClient(&topLeft);
    ScreenToClient(&bottomRight);
    *rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    QRect area;
    CWnd* owner = alternateOwner ? alternateOwner : Owner();
    // A hidden owner is passed over for the primary screen, whose size comes from
    // GetSystemMetrics.
    if (owner && owner->isVisible()) {
        RECT r;
        owner->GetWindowRect(&r);
        area = QRect(r.left, r.top, r.Width(), r.Height());
    } else {
        area = QRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    }
    // An area 1920 wide at x 0 and a window 400 wide put the window at x 760.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

BOOL CWnd::ShowWindow(int command)
{
    // The visibility from before the command is what gets returned.
    const BOOL wasVisible = IsWindowVisible();
    if (command == SW_HIDE) {
        hide();
    } else if (command == SW_MINIMIZE) {
        showMinimized();
    } else {
        if (isMinimized())
            showNormal();
        else
            show();
        // Only top-level windows are raised and activated; child windows are only shown.
        if (isWindow()) {
            raise();
            activateWindow();
        }
    }
    return wasVisible;
}

void CWnd::SetWindowText(const std::wstring& title)
{
    setWindowTitle(QString::fromStdWString(title));
}

void CWnd::SetIcon(const CIcon& icon)
{
    setWindowIcon(icon.Icon());
}

// The erase flag is ignored, because each paint draws over the whole previous frame.
void CWnd::Invalidate(BOOL)
{
    dirty_ = true;
    SchedulePaint();
}

void CWnd::InvalidateRect(const RECT*, BOOL erase)
{
    // Every paint composes the whole frame, so a part invalidates it all.
    Invalidate(erase);
}

void CWnd::SchedulePaint()
{
    // Only one pass is queued at a time, however many invalidations arrive before it runs.
    if (paintScheduled_)
        return;
    paintScheduled_ = true;
    RunAfterCurrentEvent([this] { RunPaintPass(); });
}

void CWnd::UpdateWindow()
{
    // Runs the pass at once; a pass already queued stays queued and still paints when it runs.
    if (dirty_)
        RunPaintPass();
}

void CWnd::RunPaintPass()
{
    paintScheduled_ = false;
    if (!isVisible() || paintTarget_) {
        // Hidden windows paint when shown; a paint waiting on its own modal
        // prompt paints again once it returns.
        return;
    }
    // Cleared before OnPaint, so an invalidation made while painting is seen afterwards and
    // schedules one more pass.
    dirty_ = false;
    PaintFrame();
    // update only asks Qt to copy the new frame to the screen; paintEvent never calls OnPaint.
    update();
    if (dirty_)
        SchedulePaint();
}

void CWnd::PaintFrame()
{
    // The frame lives as long as the window at its size: OnPaint draws over
    // the last frame in place, so a paint copies and allocates no picture.
    if (frame_.size() != size())
        frame_ = NewFrame();
    // While paintTarget_ is set, DCs draw into the frame, SurfaceChanged skips per-draw updates
    // and RunPaintPass starts no nested pass.
    paintTarget_ = &frame_;
    PaintingWindows().push_back(this);
    OnPaint();
    auto& painting = PaintingWindows();
    painting.erase(std::remove(painting.begin(), painting.end(), this), painting.end());
    paintTarget_ = nullptr;
}

QImage CWnd::Render()
{
    // Paints even when the window is hidden or not dirty; clearing dirty_ afterwards keeps
    // UpdateWindow from painting again.
    PaintFrame();
    dirty_ = false;
    return frame_;
}

QImage CWnd::NewFrame() const
{
    QImage frame(size(), QImage::Format_RGB32);
    frame.fill(kUnpainted);
    return frame;
}

QImage CWnd::PaintAfresh(const std::function<void()>& paint)
{
    QImage fresh = NewFrame();
    // The previous target is restored afterwards, so PaintAfresh also works inside an OnPaint and
    // leaves frame_ untouched.
    QImage* const painting = std::exchange(paintTarget_, &fresh);
    paint();
    paintTarget_ = painting;
    return fresh;
}

QImage* CWnd::DrawingSurface()
{
    if (paintTarget_)
        return paintTarget_;
    // Outside a paint, DCs draw straight into frame_; a size change first replaces it with an
    // unpainted frame.
    if (frame_.size() != size())
        frame_ = NewFrame();
    return &frame_;
}

void CWnd::SurfaceChanged(const QRect& area)
{
    // During a pass, RunPaintPass's update shows the whole frame at once, so only draws made
    // outside a pass refresh their own area.
    if (!paintTarget_)
        update(area);
}

void CWnd::ShowFrameNow()
{
    // repaint runs paintEvent synchronously, so the screen shows whatever frame_ holds, even
    // halfway through OnPaint.
    repaint();
}

void CWnd::ShowPaintsInProgress()
{
    for (CWnd* window : PaintingWindows())
        window->ShowFrameNow();
}

void CWnd::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!frame_.isNull())
        painter.drawImage(event->rect().topLeft(), frame_, event->rect());
    // After a resize the frame is stale until the next pass, so the strips it no longer covers get
    // kUnpainted and a new pass is requested. For example, growing a window from 200x100 to
    // 300x100 fills x 200 to 299.
    if (frame_.size() != size()) {
        const QColor unpainted(kUnpainted);
        painter.fillRect(QRect(frame_.width(), 0, std::max(0, width() - frame_.width()), height()), unpainted);
        painter.fillRect(QRect(0, frame_.height(), width(), std::max(0, height() - frame_.height())), unpainted);
        Invalidate(FALSE);
    }
}

void CWnd::resizeEvent(QResizeEvent*)
{
    // The shape is updated for the new size before OnSize runs, then a pass is queued to paint a
    // frame of the new size.
    UpdateShape();
    OnSize(0, width(), height());
    Invalidate(FALSE);
}

void CWnd::showEvent(QShowEvent*)
{
    // A pass skipped while the window was hidden runs now.
    Invalidate(FALSE);
}

BOOL CWnd::SetLayeredWindowAttributes(COLORREF key, BYTE, DWORD flags)
{
    // Without LWA_COLORKEY the key is dropped and the mask cleared; the alpha byte is ignored.
    if (flags & LWA_COLORKEY)
        colourKey_ = key;
    else
        colourKey_.reset();
    UpdateShape();
    return TRUE;
}

void CWnd::SetWindowShape(const CBitmap& art, QSize shown)
{
    // cacheKey of the stored image later tells UpdateShape whether the same art is still in use.
    shapeArt_ = art.Image();
    shapeShown_ = shown;
    UpdateShape();
}

void CWnd::UpdateShape()
{
    const bool shaped = colourKey_ && !shapeArt_.isNull() && width() > 0 && height() > 0;
    const QSize shown = shapeShown_.isEmpty() ? size() : shapeShown_;
    // When the window is unshaped every field is empty, so all unshaped states compare equal, and
    // clearMask runs only on a change into that state.
    const ShapeSource built{shaped ? shapeArt_.cacheKey() : 0, shaped ? colourKey_ : std::nullopt,
                             shaped ? size() : QSize(), shaped ? shown : QSize()};
    if (shapeBuiltFrom_ == built)
        return;
    shapeBuiltFrom_ = built;
    if (!shaped) {
        clearMask();
        return;
    }
    // Built from the art, not the stretched frame: smoothing blends the key
    // colour into the edge pixels, so the frame no longer holds it exactly.
    const QBitmap holes = ColourKeyShape(shapeArt_, ToQRgb(*colourKey_), shown);
    if (shown == size()) {
        setMask(holes);
        return;
    }
    // The art keeps its size when the window is sized by its strips: its
    // holes stay where it is painted, and the window beyond it shows.
    const QRegion window(rect());
    // For a 300x200 window showing art at 200x200, the mask is the art's keyed region in the left
    // 200x200 plus the whole strip from x 200 to 299.
    setMask(window & (QRegion(holes) + (window - QRegion(QRect(QPoint(0, 0), shown)))));
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs)
{
    // Reusing an id first stops its old timer, so one id never has two timers running.
    KillTimer(id);
    Clock& clock = CurrentClock();
    // The callback captures this; the destructor's KillAllTimers stops it before the window goes.
    const auto clockId = clock.StartTimer(elapseMs, [this, id] { OnTimer(id); });
    timers_[id] = Timer{&clock, clockId};
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    auto it = timers_.find(id);
    // An unknown id returns FALSE and changes nothing.
    if (it == timers_.end())
        return FALSE;
    it->second.clock->StopTimer(it->second.id);
    timers_.erase(it);
    return TRUE;
}

void CWnd::KillAllTimers()
{
    for (auto& [id, timer] : timers_)
        timer.clock->StopTimer(timer.id);
    timers_.clear();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam) ? TRUE : FALSE;
}

void CWnd::RunAfterCurrentEvent(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void CWnd::OnMessage(UINT message, MessageHandler handler)
{
    // A second registration for the same message replaces the first.
    handlers_[message] = std::move(handler);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Registered handlers come before the built-in WM_COMMAND and WM_TIMER routing; any other
    // message returns 0.
    if (auto it = handlers_.find(message); it != handlers_.end())
        return it->second(wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    default:
        return 0;
    }
}

int CWnd::MessageBox(const std::wstring& text, const std::wstring& caption, UINT type)
{
    return AfxMessageBox(this, text, caption, type);
}

void CWnd::AttachControl(CEdit* control)
{
    // A control attached twice keeps one entry, so its event filter is installed only once.
    if (std::find(controls_.begin(), controls_.end(), control) != controls_.end())
        return;
    controls_.push_back(control);
    // The pointer that moves onto the control leaves this window's items.
    if (QWidget* widget = control->Widget())
        widget->installEventFilter(this);
}

void CWnd::DetachControl(CEdit* control)
{
    if (QWidget* widget = control->Widget())
        widget->removeEventFilter(this);
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void CWnd::RefreshControlColours()
{
    for (CEdit* control : controls_)
        control->RefreshColours();
}
