/*
 * Skinned scroll-bar geometry over a ScrollState. Measure splits the bar into two arrows, a track,
 * and a thumb placed along the track. ScrollPartSpan, ScrollHitTest and ScrollDragPosition all
 * share that layout, so drawing, clicking and dragging agree. The remaining functions map parts to
 * skin cells, grow the range and decide when an auto-repeating press should continue.
 */
#include "app/keyassign/rules/ScrollBarGeometry.h"

#include <algorithm>

namespace {

// Arrow is each arrow button's length; length is the track between the arrows; thumb is the
// thumb's length; offset is the thumb's distance from the track start.
struct Track {
    int arrow;  // E
    int length; // T
    int thumb;  // H
    int offset; // O
};

// Last scrollable position, e.g. nMin 0, nMax 99, nPage 10 gives 90.
int Span(const ScrollState& s)
{
    return s.nMax - s.nMin - static_cast<int>(s.nPage) + 1;
}

Track Measure(const ScrollState& s, int cell, int length, bool forHitTest)
{
    Track t{};
    t.length = std::max(length - 2 * cell, 0);
    const int span = std::max(Span(s), 0);
    const long long range = static_cast<long long>(s.nMax) - s.nMin + 1;
    // E.g. length 200 and cell 16 give a track of 168. With nPage 10 over a range of 100, the
    // thumb is 16 pixels.
    long long thumb = range > 0 ? static_cast<long long>(s.nPage) * t.length / range : t.length;
    thumb = std::min<long long>(thumb, t.length);
    if (thumb < 6)
        thumb = 6;
    // With nothing to scroll the drawn thumb vanishes, but hit testing keeps it so the middle
    // stays clickable.
    if (t.length < 6 || (span == 0 && !forHitTest))
        thumb = 0;
    t.thumb = static_cast<int>(thumb);
    // When the arrows leave no track, each arrow takes half the bar.
    t.arrow = t.length == 0 ? length / 2 : cell;
    // A drag in progress (nTrackPos not -1) places the thumb by its tracked position instead of
    // nPos.
    const int pos = std::clamp((s.nTrackPos == -1 ? s.nPos : s.nTrackPos) - s.nMin, 0, span);
    const int free = std::max(t.length - t.thumb, 0);
    // E.g. free 152, span 90 and pos 45 give offset 76; with span 0 the thumb is centred.
    t.offset = span != 0 ? static_cast<int>(static_cast<long long>(free) * pos / span) : free / 2;
    return t;
}

} // namespace

BarSpan ScrollPartSpan(const ScrollState& state, int cell, int length, int part)
{
    // Drawing layout: with nothing to scroll, the thumb span is empty and both page parts meet in
    // the middle.
    const Track t = Measure(state, cell, length, false);
    const int e = t.arrow, o = t.offset, h = t.thumb;
    switch (part) {
    case kPartLineUp: return {0, e};
    case kPartPageUp: return {e, e + o};
    case kPartThumb: return {e + o, e + o + h};
    case kPartPageDown: return {e + o + h, length - e};
    case kPartLineDown: return {length - e, length};
    default: return {0, 0};
    }
}

int ScrollHitTest(const ScrollState& state, int cell, int length, int along)
{
    if (along < 0)
        return kPartNone;
    // Hit testing keeps the thumb even when the span is 0, unlike the drawn layout.
    const Track t = Measure(state, cell, length, true);
    if (along < t.arrow)
        return kPartLineUp;
    if (along < t.arrow + t.offset)
        return kPartPageUp;
    if (along < t.arrow + t.offset + t.thumb)
        return kPartThumb;
    if (along < length - t.arrow)
        return kPartPageDown;
    return kPartLineDown;
}

// Skin columns are 0 for the up arrow, 1 for the down arrow, 2 for the thumb and 3 for anything
// else, shifted by 4 when horizontal. The rows come from state. E.g. a vertical thumb in state 1
// with cell 16 gives {32, 16, 48, 32}.
RECT ScrollSkinCell(int part, int state, int cell, bool horizontal)
{
    int column = 3;
    if (part == kPartLineUp)
        column = 0;
    else if (part == kPartLineDown)
        column = 1;
    else if (part == kPartThumb)
        column = 2;
    if (horizontal)
        column += 4;
    return {column * cell, state * cell, (column + 1) * cell, (state + 1) * cell};
}

void ScrollAddToRange(ScrollState& state, int delta)
{
    long long max = static_cast<long long>(state.nMax) + delta;
    // A range that would go negative becomes nPage - 1, leaving nothing to scroll when nMin is 0.
    if (max < 0)
        max = static_cast<long long>(state.nPage) - 1;
    state.nMax = static_cast<int>(std::min<long long>(max, 1 << 30));
    // nPos is pulled into the new span, then kept at or above nMin.
    state.nPos = std::min(state.nPos, Span(state));
    state.nPos = std::max(state.nPos, state.nMin);
}

int ScrollDragPosition(const ScrollState& state, int cell, int length, int startPos, int movement)
{
    const Track t = Measure(state, cell, length, true);
    const int span = std::max(Span(state), 0);
    const int free = t.length - t.thumb;
    // Pixels moved are scaled by span over free track; a track with no free room keeps startPos.
    const long long pos = free > 0 ? startPos + static_cast<long long>(movement) * span / free : startPos;
    return static_cast<int>(std::clamp<long long>(pos, state.nMin, std::max(span, state.nMin)));
}

RepeatAction ScrollRepeatAction(const ScrollState& state, int pressedPart, bool pressedOutside, bool cursorInThumb)
{
    // A press that has left its part, or a part with no repeat, pauses instead of stopping.
    if (pressedOutside || pressedPart < kPartLineUp || pressedPart > kPartPageDown)
        return RepeatAction::Pause;
    switch (pressedPart) {
    case kPartLineUp: return state.nPos <= state.nMin ? RepeatAction::Stop : RepeatAction::Send;
    // The last scrollable position ends the repetition; nMax itself is never
    // reached when a page is shown.
    case kPartLineDown: return state.nPos >= Span(state) ? RepeatAction::Stop : RepeatAction::Send;
    // Page presses stop once the thumb has reached the cursor.
    default: return cursorInThumb ? RepeatAction::Stop : RepeatAction::Send;
    }
}
