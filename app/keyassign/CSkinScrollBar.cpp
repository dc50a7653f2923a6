/*
 * A scroll bar that keeps its own ScrollState and draws every part from a skin bitmap in normal,
 * hover or pressed looks, each cell a ninth of the bitmap's width. Layout, hit tests and position
 * arithmetic come from the Scroll* helpers, and this class turns mouse input into state and
 * notifications. A press on the thumb starts a drag that reports SB_THUMBTRACK on each change and
 * SB_THUMBPOSITION on release. A press elsewhere reports that part at once and then repeats on
 * timers. Input handlers move only nTrackPos, never nPos; the parent answers through the setters,
 * and OnPaint draws from the shared press, hover and drag fields.
 */
#include "app/keyassign/CSkinScrollBar.h"

#include "platform/gui/CBitmap.h"
#include "platform/gui/CDC.h"
#include "platform/gui/CPaintDC.h"

#include <algorithm>

namespace {

// Skin rows.
constexpr int kNormal = 0;
constexpr int kHover = 1;
constexpr int kPressed = 2;

// The thumb's skin keeps its ends unstretched, this many pixels each.
constexpr int kThumbEnd = 3;

} // namespace

CSkinScrollBar::CSkinScrollBar(bool horizontal) : horizontal_(horizontal) {}

CSkinScrollBar::~CSkinScrollBar() = default;

// length_ starts from the creation rectangle, and OnSize keeps it current.
BOOL CSkinScrollBar::Create(CWnd* parent, const RECT& rect, UINT id)
{
    const BOOL created = CWnd::Create(parent, rect, id);
    length_ = horizontal_ ? rect.right - rect.left : rect.bottom - rect.top;
    return created;
}

void CSkinScrollBar::SetSkin(CBitmap* skin)
{
    skin_ = skin;
    // No skin, or an empty one, makes the cell size 0, which DrawCell and DrawThumb treat as
    // nothing to draw; a skin 108 pixels wide gives 12-pixel cells.
    cellSize_ = skin && !skin->IsNull() ? skin->Width() / 9 : 0;
    CWnd* parent = GetParent();
    // Before the bar has a parent, only the skin is stored; with a parent, the bar keeps its place
    // and length and takes the cell size as its thickness.
    if (!parent)
        return;
    RECT place{};
    GetWindowRect(&place);
    parent->ScreenToClient(&place);
    if (horizontal_)
        MoveWindow(place.left, place.top, place.Width(), cellSize_, TRUE);
    else
        MoveWindow(place.left, place.top, cellSize_, place.Height(), TRUE);
}

void CSkinScrollBar::AddToRange(int delta)
{
    ScrollAddToRange(info_, delta);
    Invalidate(FALSE);
}

void CSkinScrollBar::SetListRange(int count, int page)
{
    info_.nMin = 0;
    // A count of 10 with 6 visible rows gives a range of 0 to 15 with page 6; a negative count
    // counts as 0, and a page below 1 still makes nPage 1.
    info_.nMax = std::max(count, 0) + page - 1;
    info_.nPage = static_cast<unsigned>(std::max(page, 1));
    // Holds the position inside the new range.
    ScrollAddToRange(info_, 0);
    Invalidate(FALSE);
}

// Copies four fields and leaves nTrackPos, which a drag owns, untouched.
void CSkinScrollBar::SetScrollInfo(const ScrollState& info, BOOL redraw)
{
    info_.nMin = info.nMin;
    info_.nMax = info.nMax;
    info_.nPage = info.nPage;
    info_.nPos = info.nPos;
    if (redraw)
        Invalidate(FALSE);
}

void CSkinScrollBar::SetScrollPos(int pos, BOOL redraw)
{
    info_.nPos = pos;
    if (redraw)
        Invalidate(FALSE);
}

int CSkinScrollBar::ClientLength() const
{
    RECT client{};
    GetClientRect(&client);
    return horizontal_ ? client.Width() : client.Height();
}

int CSkinScrollBar::Thickness() const
{
    RECT client{};
    GetClientRect(&client);
    const int across = horizontal_ ? client.Height() : client.Width();
    return across > 0 ? across : cellSize_;
}

RECT CSkinScrollBar::PartRect(int part) const
{
    const int length = ClientLength();
    const int thickness = Thickness();
    const BarSpan span = ScrollPartSpan(info_, thickness, length, part);
    if (horizontal_)
        return RECT{span.begin, 0, span.end, thickness};
    return RECT{0, span.begin, thickness, span.end};
}

void CSkinScrollBar::Notify(int code, int trackPos)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    // Packed like a native scroll message: the code goes in the low word and only the low 16 bits
    // of the position go in the high word, so 70000 arrives as 4464. The full value stays readable
    // in info_.nTrackPos.
    const WPARAM wParam = static_cast<WPARAM>(code & 0xFFFF) | (static_cast<WPARAM>(trackPos & 0xFFFF) << 16);
    parent->SendMessage(horizontal_ ? WM_HSCROLL : WM_VSCROLL, wParam, reinterpret_cast<LPARAM>(m_hWnd));
}

void CSkinScrollBar::DrawCell(CDC& dc, const RECT& target, int part, int state)
{
    const int w = target.right - target.left;
    const int h = target.bottom - target.top;
    if (w <= 0 || h <= 0 || !skin_ || cellSize_ <= 0)
        return;
    const RECT cell = ScrollSkinCell(part, state, cellSize_, horizontal_);
    CDC art;
    art.CreateCompatibleDC(&dc);
    art.SelectObject(skin_);
    if (part == kPartPageUp || part == kPartPageDown) {
        // The track cell, at the bar's thickness, is tiled along the bar,
        // clipped at the far end.
        const int step = Thickness();
        // Each run of the track maps back to run·scale source pixels, at least one. With 12-pixel
        // cells on a 24-pixel bar the scale is 0.5, so a full 24-pixel run copies 12 source pixels
        // and a final 10-pixel run copies 5.
        const double scale = static_cast<double>(cellSize_) / step;
        for (int along = 0; along < (horizontal_ ? w : h); along += step) {
            const int run = std::min(step, (horizontal_ ? w : h) - along);
            const int source = std::max(1, static_cast<int>(run * scale));
            if (horizontal_)
                dc.StretchBlt(target.left + along, target.top, run, h, &art, cell.left, cell.top, source, cellSize_,
                              SRCCOPY);
            else
                dc.StretchBlt(target.left, target.top + along, w, run, &art, cell.left, cell.top, cellSize_, source,
                              SRCCOPY);
        }
        return;
    }
    // A cell of exact size is copied straight; any other size is stretched from the whole cell.
    if (w == cellSize_ && h == cellSize_)
        dc.BitBlt(target.left, target.top, w, h, &art, cell.left, cell.top, SRCCOPY);
    else
        dc.StretchBlt(target.left, target.top, w, h, &art, cell.left, cell.top, cellSize_, cellSize_, SRCCOPY);
}

void CSkinScrollBar::DrawThumb(CDC& dc, const RECT& target, int state)
{
    const int along = horizontal_ ? target.right - target.left : target.bottom - target.top;
    const int across = horizontal_ ? target.bottom - target.top : target.right - target.left;
    if (along <= 0 || across <= 0 || !skin_ || cellSize_ <= 2 * kThumbEnd)
        return;
    const RECT cell = ScrollSkinCell(kPartThumb, state, cellSize_, horizontal_);
    CDC art;
    art.CreateCompatibleDC(&dc);
    art.SelectObject(skin_);
    // Across the bar the cell is stretched to the bar's thickness; along it
    // the ends keep their pixels and the middle is tiled.
    const int end = std::min(kThumbEnd, along / 2);
    const int middleCell = cellSize_ - 2 * kThumbEnd;
    auto blit = [&](int at, int length, int sourceAt, int sourceLength) {
        if (horizontal_)
            dc.StretchBlt(target.left + at, target.top, length, across, &art, cell.left + sourceAt, cell.top,
                          sourceLength, cellSize_, SRCCOPY);
        else
            dc.StretchBlt(target.left, target.top + at, across, length, &art, cell.left, cell.top + sourceAt,
                          cellSize_, sourceLength, SRCCOPY);
    };
    // On a thumb shorter than two ends, each end takes half, so a 4-pixel thumb draws 2 pixels
    // from each end of the cell and no middle.
    blit(0, end, 0, end);
    blit(along - end, end, cellSize_ - end, end);
    // With 12-pixel cells and a 40-pixel thumb, the ends cover 0–3 and 37–40, and the 6-pixel
    // middle repeats at 3, 9, 15, 21, 27 and 33, with the last run cut to 4.
    for (int at = end; at < along - end; at += middleCell) {
        const int run = std::min(middleCell, along - end - at);
        blit(at, run, kThumbEnd, run);
    }
}

void CSkinScrollBar::OnPaint()
{
    CPaintDC dc(this);
    if (!skin_ || skin_->IsNull())
        return;
    // One pass draws every part in its present look: pressed, hovered or
    // normal, so no drawing happens outside the paint.
    auto stateOf = [this](int part) {
        // The thumb looks pressed for the whole drag; a pressed arrow looks pressed only while the
        // pointer stays over it.
        if (part == kPartThumb)
            return dragging_ ? kPressed : (hoverPart_ == kPartThumb ? kHover : kNormal);
        if (part == pressedPart_ && !pressedOutside_)
            return kPressed;
        return hoverPart_ == part ? kHover : kNormal;
    };
    DrawCell(dc, PartRect(kPartLineUp), kPartLineUp, stateOf(kPartLineUp));
    DrawCell(dc, PartRect(kPartLineDown), kPartLineDown, stateOf(kPartLineDown));
    // The track halves always draw in their normal look, and the thumb goes last so it lies over
    // them.
    DrawCell(dc, PartRect(kPartPageUp), kPartPageUp, kNormal);
    DrawCell(dc, PartRect(kPartPageDown), kPartPageDown, kNormal);
    DrawThumb(dc, PartRect(kPartThumb), stateOf(kPartThumb));
}

void CSkinScrollBar::OnSize(UINT, int cx, int cy)
{
    length_ = horizontal_ ? cx : cy;
}

void CSkinScrollBar::OnLButtonDown(UINT, POINT point)
{
    // The capture keeps moves and the release coming here after the pointer leaves the bar, even
    // for a press on no part.
    SetCapture();
    lastPoint_ = point;
    const int length = ClientLength();
    const int part = ScrollHitTest(info_, Thickness(), length, Along(point));
    if (part == kPartThumb) {
        dragStart_ = point;
        dragging_ = 1;
        // A drag starts from the current position and sends nothing until the pointer moves far
        // enough to change it.
        info_.nTrackPos = dragStartPos_ = info_.nPos;
        Invalidate(FALSE);
        return;
    }
    if (part == kPartNone)
        return;
    pressedPart_ = part;
    repeating_ = 0;
    pressedOutside_ = 0;
    // The part's number is sent once, straight away, as the scroll code; repeats wait for the
    // first-delay timer.
    Notify(part);
    SetTimer(kFirstDelayTimer, kFirstDelayMs);
    Invalidate(FALSE);
}

void CSkinScrollBar::OnMouseMove(UINT, POINT point)
{
    lastPoint_ = point;
    const int length = ClientLength();
    if (dragging_) {
        // The new position comes from the start position and the pointer's whole movement since
        // the press, not from step-by-step changes.
        const int movement = Along(point) - Along(dragStart_);
        const int newPos = ScrollDragPosition(info_, Thickness(), length, dragStartPos_, movement);
        if (newPos == info_.nTrackPos)
            return;
        info_.nTrackPos = newPos;
        Invalidate(FALSE);
        Notify(SB_THUMBTRACK, newPos);
        return;
    }
    if (pressedPart_ != kPartNone) {
        // Leaving or re-entering the pressed part only changes its look; the timers keep running,
        // and OnTimer reads pressedOutside_.
        const int outside = PartRect(pressedPart_).Contains(point) ? 0 : 1;
        if (outside != pressedOutside_) {
            pressedOutside_ = outside;
            Invalidate(FALSE);
        }
        return;
    }
    const int part = ScrollHitTest(info_, Thickness(), length, Along(point));
    if (part != hoverPart_) {
        hoverPart_ = part;
        Invalidate(FALSE);
    }
}

void CSkinScrollBar::OnMouseLeave()
{
    // Works out the hover or pressed look again for a point above and to the left of the client
    // area.
    OnMouseMove(0, POINT{-1, -1});
}

void CSkinScrollBar::OnLButtonUp(UINT, POINT point)
{
    ReleaseCapture();
    lastPoint_ = point;
    if (dragging_) {
        dragging_ = 0;
        const int track = info_.nTrackPos;
        // nTrackPos becomes -1 only after Notify returns, so the parent can still read the full
        // final place. The hover is then set to the thumb only if the pointer ended on it, and to
        // no part otherwise.
        Notify(SB_THUMBPOSITION, track);
        info_.nTrackPos = -1;
        hoverPart_ = PartRect(kPartThumb).Contains(point) ? kPartThumb : kPartNone;
        Invalidate(FALSE);
        return;
    }
    if (pressedPart_ != kPartNone) {
        KillTimer(repeating_ ? kRepeatTimer : kFirstDelayTimer);
        repeating_ = 0;
        pressedPart_ = kPartNone;
        Invalidate(FALSE);
    }
}

void CSkinScrollBar::OnTimer(UINT_PTR id)
{
    if (id == kFirstDelayTimer) {
        // The first delay hands over to the repeat timer and also counts as its first tick.
        repeating_ = 1;
        KillTimer(kFirstDelayTimer);
        SetTimer(kRepeatTimer, kRepeatMs);
    } else if (id != kRepeatTimer) {
        return;
    }
    // The pointer's last place while the button is held (the bar has the
    // mouse captured, so every move reaches it).
    const bool cursorInThumb = PartRect(kPartThumb).Contains(lastPoint_);
    // ScrollRepeatAction decides from the position, the pressed part, whether the pointer has left
    // that part and whether the pointer now lies on the thumb. Stop ends the repeats for this
    // press, while Pause keeps the timer running so a later tick decides again.
    switch (ScrollRepeatAction(info_, pressedPart_, pressedOutside_ != 0, cursorInThumb)) {
    case RepeatAction::Send:
        Notify(pressedPart_);
        break;
    case RepeatAction::Stop:
        KillTimer(kRepeatTimer);
        break;
    case RepeatAction::Pause:
        break;
    }
}
