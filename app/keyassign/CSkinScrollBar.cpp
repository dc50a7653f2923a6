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

BOOL CSkinScrollBar::Create(CWnd* parent, const RECT& rect, UINT id)
{
    const BOOL created = CWnd::Create(parent, rect, id);
    length_ = horizontal_ ? rect.right - rect.left : rect.bottom - rect.top;
    return created;
}

void CSkinScrollBar::SetSkin(CBitmap* skin)
{
    skin_ = skin;
    cellSize_ = skin && !skin->IsNull() ? skin->Width() / 9 : 0;
    CWnd* parent = GetParent();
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
    info_.nMax = std::max(count, 0) + page - 1;
    info_.nPage = static_cast<unsigned>(std::max(page, 1));
    // Holds the position inside the new range.
    ScrollAddToRange(info_, 0);
    Invalidate(FALSE);
}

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

RECT CSkinScrollBar::PartRect(int part) const
{
    const int length = ClientLength();
    const BarSpan span = ScrollPartSpan(info_, cellSize_, length, part);
    if (horizontal_)
        return RECT{span.begin, 0, span.end, cellSize_};
    return RECT{0, span.begin, cellSize_, span.end};
}

void CSkinScrollBar::Notify(int code, int trackPos)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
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
        // The track cell is tiled, clipped at the far edges.
        for (int y = target.top; y < target.bottom; y += cellSize_)
            for (int x = target.left; x < target.right; x += cellSize_)
                dc.BitBlt(x, y, std::min(cellSize_, target.right - x), std::min(cellSize_, target.bottom - y), &art,
                          cell.left, cell.top, SRCCOPY);
        return;
    }
    if (w == cellSize_ && h == cellSize_)
        dc.BitBlt(target.left, target.top, w, h, &art, cell.left, cell.top, SRCCOPY);
    else
        dc.StretchBlt(target.left, target.top, w, h, &art, cell.left, cell.top, cellSize_, cellSize_, SRCCOPY);
}

void CSkinScrollBar::DrawThumb(CDC& dc, const RECT& target, int state)
{
    const int along = horizontal_ ? target.right - target.left : target.bottom - target.top;
    if (along <= 0 || !skin_ || cellSize_ <= 2 * kThumbEnd)
        return;
    const RECT cell = ScrollSkinCell(kPartThumb, state, cellSize_, horizontal_);
    CDC art;
    art.CreateCompatibleDC(&dc);
    art.SelectObject(skin_);
    const int end = std::min(kThumbEnd, along / 2);
    const int middleCell = cellSize_ - 2 * kThumbEnd;
    if (horizontal_) {
        dc.BitBlt(target.left, target.top, end, cellSize_, &art, cell.left, cell.top, SRCCOPY);
        dc.BitBlt(target.right - end, target.top, end, cellSize_, &art, cell.right - end, cell.top, SRCCOPY);
        for (int x = target.left + end; x < target.right - end; x += middleCell)
            dc.BitBlt(x, target.top, std::min(middleCell, target.right - end - x), cellSize_, &art,
                      cell.left + kThumbEnd, cell.top, SRCCOPY);
    } else {
        dc.BitBlt(target.left, target.top, cellSize_, end, &art, cell.left, cell.top, SRCCOPY);
        dc.BitBlt(target.left, target.bottom - end, cellSize_, end, &art, cell.left, cell.bottom - end, SRCCOPY);
        for (int y = target.top + end; y < target.bottom - end; y += middleCell)
            dc.BitBlt(target.left, y, cellSize_, std::min(middleCell, target.bottom - end - y), &art, cell.left,
                      cell.top + kThumbEnd, SRCCOPY);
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
        if (part == kPartThumb)
            return dragging_ ? kPressed : (hoverPart_ == kPartThumb ? kHover : kNormal);
        if (part == pressedPart_ && !pressedOutside_)
            return kPressed;
        return hoverPart_ == part ? kHover : kNormal;
    };
    DrawCell(dc, PartRect(kPartLineUp), kPartLineUp, stateOf(kPartLineUp));
    DrawCell(dc, PartRect(kPartLineDown), kPartLineDown, stateOf(kPartLineDown));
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
    SetCapture();
    lastPoint_ = point;
    const int length = ClientLength();
    const int part = ScrollHitTest(info_, cellSize_, length, Along(point));
    if (part == kPartThumb) {
        dragStart_ = point;
        dragging_ = 1;
        info_.nTrackPos = dragStartPos_ = info_.nPos;
        Invalidate(FALSE);
        return;
    }
    if (part == kPartNone)
        return;
    pressedPart_ = part;
    repeating_ = 0;
    pressedOutside_ = 0;
    Notify(part);
    SetTimer(kFirstDelayTimer, kFirstDelayMs);
    Invalidate(FALSE);
}

void CSkinScrollBar::OnMouseMove(UINT, POINT point)
{
    lastPoint_ = point;
    const int length = ClientLength();
    if (dragging_) {
        const int movement = Along(point) - Along(dragStart_);
        const int newPos = ScrollDragPosition(info_, cellSize_, length, dragStartPos_, movement);
        if (newPos == info_.nTrackPos)
            return;
        info_.nTrackPos = newPos;
        Invalidate(FALSE);
        Notify(SB_THUMBTRACK, newPos);
        return;
    }
    if (pressedPart_ != kPartNone) {
        const int outside = PartRect(pressedPart_).Contains(point) ? 0 : 1;
        if (outside != pressedOutside_) {
            pressedOutside_ = outside;
            Invalidate(FALSE);
        }
        return;
    }
    const int part = ScrollHitTest(info_, cellSize_, length, Along(point));
    if (part != hoverPart_) {
        hoverPart_ = part;
        Invalidate(FALSE);
    }
}

void CSkinScrollBar::OnMouseLeave()
{
    OnMouseMove(0, POINT{-1, -1});
}

void CSkinScrollBar::OnLButtonUp(UINT, POINT point)
{
    ReleaseCapture();
    lastPoint_ = point;
    if (dragging_) {
        dragging_ = 0;
        const int track = info_.nTrackPos;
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
        repeating_ = 1;
        KillTimer(kFirstDelayTimer);
        SetTimer(kRepeatTimer, kRepeatMs);
    } else if (id != kRepeatTimer) {
        return;
    }
    // The pointer's last place while the button is held (the bar has the
    // mouse captured, so every move reaches it).
    const bool cursorInThumb = PartRect(kPartThumb).Contains(lastPoint_);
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
