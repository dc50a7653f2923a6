/*
 * Sets each live, non-text item's Hover flag from the point and collects the rectangles whose
 * hover state changed. It then picks the hit code from the item and the edge strips.
 */
#include "app/mainwindow/rules/SkinHitTest.h"

namespace mainrules {

HitTestOutcome SkinHitTest(std::span<KeyItem> items, POINT point, int clientWidth, int clientHeight)
{
    HitTestOutcome out;
    bool overItem = false;
    for (KeyItem& item : items) {
        if (item.Id <= 0 || item.TextOnly)
            continue;
        const bool inside = item.Rect.Contains(point);
        if (inside)
            overItem = true;
        if (inside != item.Hover)
            out.invalidate.push_back(item.Rect);
        item.Hover = inside;
    }

    const bool right = point.x > clientWidth - kSizingStrip;
    const bool bottom = point.y > clientHeight - kSizingStrip;
    // Being over an item takes precedence over the strips. Example: with a client width of 800, x
    // = 795 is past 794 and lies in the right strip, while an item there still gives HTCLIENT.
    if (overItem)
        out.code = HTCLIENT;
    else if (right && bottom)
        out.code = HTBOTTOMRIGHT;
    else if (right)
        out.code = HTRIGHT;
    else if (bottom)
        out.code = HTBOTTOM;
    else
        out.code = HTCAPTION;
    return out;
}

} // namespace mainrules
