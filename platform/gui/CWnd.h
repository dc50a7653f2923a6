// A window of the program: a QWidget with the handlers the windows' code
// overrides, a handle that posted messages find it by, timers on the
// installed clock and a frame picture that OnPaint draws into.
//
// OnPaint never runs inside Qt's paint event: Invalidate schedules a paint
// pass (a posted call) that runs OnPaint into the frame, and Qt's paint event
// only copies the frame to the screen. The frame lives as long as the window
// and each paint draws over the last one in place. Should a handler open a
// modal dialog or message box from OnPaint, what was painted so far is put on
// screen before that dialog appears.
#pragma once

#include "platform/base/WinTypes.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>

class CBitmap;
class CDC;
class CEdit;
class CBrush;
class CIcon;
class QTimer;
using HBRUSH = const CBrush*;

class CWnd : public QWidget {
public:
    // What a window's frame holds before its first paint, and where the
    // paint draws nothing.
    static constexpr QRgb kUnpainted = qRgb(0, 0, 0);

    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;

    explicit CWnd(CWnd* parent = nullptr);
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The handle is valid while the window exists: from Create (children) or
    // DoModal (dialogs) until it is destroyed. Null otherwise.
    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The live window with this handle, or null when it has gone.
    static CWnd* FromHandle(HWND window);

    // Makes this a child window of parent at rect (parent's client pixels).
    BOOL Create(CWnd* parent, const RECT& rect, UINT id);
    UINT GetDlgCtrlID() const { return controlId_; }
    CWnd* GetParent() const;

    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    void GetClientRect(RECT* rect) const;
    void GetWindowRect(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    // Centres over alternateOwner, else the owner, else the primary screen.
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // The window this one is placed over: the parent, or a dialog's owner.
    virtual CWnd* Owner() const { return GetParent(); }
    // SW_HIDE hides, SW_MINIMIZE iconifies; any other command shows the
    // window (an iconified one restored) and raises a top-level one.
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const { return isVisible() ? TRUE : FALSE; }
    BOOL IsIconic() const { return isMinimized() ? TRUE : FALSE; }
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    // The title and icon the window manager and task bar show for the window.
    void SetWindowText(const std::wstring& title);
    void SetIcon(const CIcon& icon);

    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
    // Runs a pending paint pass now.
    void UpdateWindow();
    // Puts the frame as painted so far on screen now, rather than when the
    // event loop gets to it.
    void ShowFrameNow();
    // Runs OnPaint into the frame and returns it, whether or not the window
    // is shown (tests and benchmarks). A caller that keeps the picture keeps
    // a copy: the next paint then draws into a frame of its own.
    QImage Render();
    const QImage& Frame() const { return frame_; }
    // Runs paint with the window's DCs drawing into a frame of its own, new
    // as a first paint finds it, and returns that frame; the window's frame
    // stays as it was.
    QImage PaintAfresh(const std::function<void()>& paint);

    // Pixels of the colour key become holes in the window. Without a
    // compositor alpha is not available, so the shape is a window mask built
    // from the unscaled art given to SetWindowShape, scaled to the size it is
    // painted at (the window's own size unless shown says otherwise).
    BOOL SetLayeredWindowAttributes(COLORREF key, BYTE alpha, DWORD flags);
    void SetWindowShape(const CBitmap& art, QSize shown = QSize());
    std::optional<COLORREF> ColourKey() const { return colourKey_; }

    // A repeating timer on the installed clock; the same id restarts it.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs);
    BOOL KillTimer(UINT_PTR id);

    void SetCapture();
    static void ReleaseCapture();
    static BOOL GetCursorPos(POINT* point);

    // Handles a message now, on the calling (GUI) thread.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queues a message to this window (any thread); dropped if it has gone.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Runs call on the GUI thread once the current event has been handled,
    // after what was queued before it; dropped if the window has gone.
    void RunAfterCurrentEvent(std::function<void()> call);
    // The program's own messages, by id: the windows register their handlers
    // (WM_TRANSFER_DONE, WM_HOOK_KEY, WM_TRAY_NOTIFY ...) here.
    void OnMessage(UINT message, MessageHandler handler);

    // A message box owned by this window, through the installed services.
    int MessageBox(const std::wstring& text, const std::wstring& caption = L"", UINT type = MB_OK);

    // Handlers. Points are client pixels except for OnNcHitTest (screen).
    // Without a capture, moves and releases go to the window under the
    // pointer and reach OnMouseMove and the button-up handlers only where its
    // hit test says HTCLIENT; a left press on the caption or a sizing strip
    // moves or sizes the window and its release is no click. OnMouseLeave
    // comes when the pointer leaves the window, moves onto one of its edit
    // controls or a modal window opens over it; when the pointer comes back
    // without moving (a dialog over it closed), its place is hit-tested as a
    // move there would be.
    virtual void OnPaint() {}
    virtual LRESULT OnNcHitTest(POINT screenPoint);
    virtual void OnLButtonDown(UINT flags, POINT point) {}
    virtual void OnLButtonUp(UINT flags, POINT point) {}
    virtual void OnLButtonDblClk(UINT flags, POINT point) {}
    virtual void OnRButtonUp(UINT flags, POINT point) {}
    virtual void OnMouseMove(UINT flags, POINT point) {}
    virtual void OnMouseLeave() {}
    virtual void OnTimer(UINT_PTR id) {}
    virtual void OnSize(UINT type, int cx, int cy) {}
    // Colours of a child edit control: set the text and background colours
    // on dc and return a brush, or return null for the platform's colours.
    virtual HBRUSH OnCtlColor(CDC* dc, CEdit* control, UINT kind) { return nullptr; }
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) { return FALSE; }
    // Key messages for this window or its controls before they are handled;
    // TRUE drops the message.
    virtual BOOL PreTranslateMessage(MSG* msg) { return FALSE; }
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Edit controls register with their parent so their colours follow
    // OnCtlColor, and the pointer that moves onto one leaves the parent.
    void AttachControl(CEdit* control);
    void DetachControl(CEdit* control);
    void RefreshControlColours();

    // The picture a window DC draws into, and the notice that it changed.
    QImage* DrawingSurface();
    void SurfaceChanged(const QRect& area);
    // Puts the partial frames of paints still running on screen; called
    // before a modal loop starts.
    static void ShowPaintsInProgress();

protected:
    // Hands the window to the window manager to be moved with the pointer,
    // or resized at edges, as from the press at grabbedAt (screen pixels);
    // false where none takes it, and the window then follows the pointer
    // itself until the release.
    virtual bool StartWindowMove(QPoint grabbedAt);
    virtual bool StartWindowResize(Qt::Edges edges, QPoint grabbedAt);
    // Whether the left button is down at the display now, which may differ
    // from the queued events; nullopt where the display cannot tell.
    virtual std::optional<bool> LeftButtonDownNow() const;

    HWND AcquireHandle();
    void ReleaseHandle();
    void KillAllTimers();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The enter of a registered control.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SchedulePaint();
    void RunPaintPass();
    void PaintFrame();
    // A frame of the window's size as it is before its first paint.
    QImage NewFrame() const;
    void UpdateShape();
    void ApplyHitCursor(LRESULT code);
    static UINT MouseFlags(Qt::MouseButtons buttons);
    static UINT MouseFlags(const QMouseEvent* event);
    static POINT ScreenPoint(const QMouseEvent* event);
    POINT ClientPoint(const QMouseEvent* event) const;
    POINT ClientPointAt(QPoint global) const;
    // Where an event read by this window falls in target's client area.
    POINT ClientPointIn(const CWnd* target, const QMouseEvent* event) const;
    // The window a move or release without a capture belongs to: the one
    // under the pointer, if it is one of ours that takes input now.
    CWnd* WindowUnderPointer(QPoint global);
    // A move or release for target, as the hit test lets it through.
    void HoverTo(CWnd* target, const QMouseEvent* event);
    void ReleaseTo(CWnd* target, const QMouseEvent* event, bool captured);
    // What lies under the pointer now, as a move there would find it; a
    // leave where that is not this window's own surface.
    void HoverWherePointerIs();
    // The caption or strip press: true while it uses the pointer's moves.
    bool FollowFrameDrag(const QMouseEvent* event);
    void BeginFrameDrag();
    void FollowTo(QPoint global);
    void WatchWindowManagerDrag();
    void CheckWindowManagerDrag();
    void EndWindowManagerDrag();
    void EndFrameDrag();

    UINT controlId_ = 0;
    QImage frame_;
    QImage* paintTarget_ = nullptr;
    bool dirty_ = false;
    bool paintScheduled_ = false;
    std::optional<COLORREF> colourKey_;
    QImage shapeArt_;
    QSize shapeShown_;
    // What the current mask was built from: resizes and repeated calls with
    // the same art, key and size keep it instead of building it again.
    struct ShapeSource {
        qint64 art = 0;
        std::optional<COLORREF> key;
        QSize size;
        QSize shown;
        bool operator==(const ShapeSource&) const = default;
    };
    std::optional<ShapeSource> shapeBuiltFrom_;
    struct Timer {
        class Clock* clock;
        std::uint64_t id;
    };
    std::map<UINT_PTR, Timer> timers_;
    std::map<UINT, MessageHandler> handlers_;
    std::vector<CEdit*> controls_;
    // Whether the left press, until its release, began on the caption or a
    // strip: such a press never ends as a click, wherever it is released.
    bool framePress_ = false;
    // A left press on the caption or a sizing strip (hit): the window is
    // moved or sized only once the pointer moves from there with the button
    // held, so a plain click leaves nothing for the window manager to finish
    // at the next click. Then the window manager moves it, or the window
    // follows the pointer itself from where it stood.
    struct FrameDrag {
        enum class Stage { Pressed, WithWindowManager, Following };
        QPoint pressAt;
        LRESULT hit = HTCAPTION;
        Stage stage = Stage::Pressed;
        QRect startGeometry;
    };
    std::optional<FrameDrag> frameDrag_;
    QTimer* dragWatch_ = nullptr;
};
