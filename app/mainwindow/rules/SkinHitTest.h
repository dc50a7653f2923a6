// The hit test of a skinned window: client area over its items, sizing
// strips along the right and bottom edges, a draggable caption elsewhere.
#pragma once

#include "app/mainwindow/KeyItem.h"
#include "platform/base/WinTypes.h"

#include <span>
#include <vector>

namespace mainrules {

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

} // namespace mainrules
