// Geometry and state rules of the skinned scroll bar: where each part lies
// along the bar, which part a point hits, the skin cell of a part, range
// changes, thumb dragging and the auto-repeat's decisions.
#pragma once

#include "platform/base/Geometry.h"

struct ScrollState {
    int nMin = 0;
    int nMax = 0;
    unsigned nPage = 0;
    int nPos = 0;
    int nTrackPos = -1; // -1 while no drag runs
};

enum ScrollPart { kPartNone = -1, kPartLineUp = 0, kPartLineDown = 1, kPartPageUp = 2, kPartPageDown = 3, kPartThumb = 5 };

// [begin, end) along the bar, in client pixels.
struct BarSpan {
    int begin;
    int end;
    friend constexpr bool operator==(const BarSpan&, const BarSpan&) = default;
};

// Part rectangle along a bar of length pixels with skin cells of cell pixels.
// The position used is nTrackPos during a drag, else nPos, held to the
// scrollable positions so a position set from outside cannot throw the thumb
// off the track.
BarSpan ScrollPartSpan(const ScrollState& state, int cell, int length, int part);

// The part under coordinate along the bar; kPartNone for a negative one.
// With nothing to scroll the whole track counts as the thumb.
int ScrollHitTest(const ScrollState& state, int cell, int length, int along);

// Skin cell (9 columns by 3 rows of cell pixels) of part in state 0 normal,
// 1 hover, 2 pressed.
RECT ScrollSkinCell(int part, int state, int cell, bool horizontal);

// nMax += delta (a negative sum becomes nPage - 1), then the position is held
// to nMin..nMax-nMin-nPage+1.
void ScrollAddToRange(ScrollState& state, int delta);

// Thumb position after dragging by movement pixels from startPos; held to
// nMin..the last scrollable position.
int ScrollDragPosition(const ScrollState& state, int cell, int length, int startPos, int movement);

enum class RepeatAction { Send, Stop, Pause };

// One tick of the auto-repeat for the pressed part: pause while the pointer
// is off it, stop at the end of the range or when the thumb reached the
// pointer, else send the part's code.
RepeatAction ScrollRepeatAction(const ScrollState& state, int pressedPart, bool pressedOutside, bool cursorInThumb);
