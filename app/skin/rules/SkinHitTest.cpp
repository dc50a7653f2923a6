/*
 * Turns a mouse position into meaning for a skinned window. SkinHitTest refreshes each live
 * clickable item's Hover flag, collects the rectangles whose flag flipped, and picks a hit-test
 * code. ClickedItem and ClickedItemId find the first clickable item under a click.
 */
#include "app/skin/rules/SkinHitTest.h"

namespace skinrules {

HitTestOutcome SkinHitTest(std::span<KeyItem> items, POINT point, int clientWidth, int clientHeight)
{
    HitTestOutcome out;
    bool overItem = false;
    for (KeyItem& item : items) {
        // Slots with an id of 0 or less are empty, and text items are skipped, so their Hover
        // flags are left untouched.
        if (item.Id <= 0 || item.TextOnly)
            continue;
        const bool inside = item.Rect.Contains(point);
        if (inside)
            overItem = true;
        if (inside != item.Hover)
            out.invalidate.push_back(item.Rect);
        item.Hover = inside;
    }

    // For example, with a client width of 800, any x above 794 is in the right strip.
    const bool right = point.x > clientWidth - kSizingStrip;
    const bool bottom = point.y > clientHeight - kSizingStrip;
    // Items take priority over the strips and the caption, so a button lying in a corner still
    // gets the click.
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

// Texts never take clicks: they belong to the draggable surface.
const KeyItem* ClickedItem(std::span<const KeyItem> items, POINT point)
{
    for (const KeyItem& item : items) {
        if (item.Id > 0 && !item.TextOnly && item.Rect.Contains(point))
            return &item;
    }
    return nullptr;
}

int ClickedItemId(std::span<const KeyItem> items, POINT point)
{
    const KeyItem* item = ClickedItem(items, point);
    return item ? item->Id : -1;
}

} // namespace skinrules
