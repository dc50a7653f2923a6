// The hit test of a skinned window: client area over its items, sizing
// strips along the right and bottom edges, a draggable caption elsewhere.
#pragma once

#include "app/skin/KeyItem.h"
#include "platform/base/WinTypes.h"

#include <span>
#include <vector>

namespace skinrules {

// Width of the sizing strips along the right and bottom edges.
inline constexpr int kSizingStrip = 6;

struct HitTestOutcome {
    LRESULT code = HTCAPTION;
    // Rectangles of the items whose hover state changed: only these repaint.
    std::vector<RECT> invalidate;
};

// point is in client pixels. Updates every live item's Hover flag. Text items
// never hover: the window is dragged by its texts.
HitTestOutcome SkinHitTest(std::span<KeyItem> items, POINT point, int clientWidth, int clientHeight);

// The item a click at point (client pixels) hits: the lowest live slot that
// is not a text and contains the point, right and bottom edges excluded;
// null when none does.
const KeyItem* ClickedItem(std::span<const KeyItem> items, POINT point);
// Its id; -1 when none.
int ClickedItemId(std::span<const KeyItem> items, POINT point);

} // namespace skinrules
