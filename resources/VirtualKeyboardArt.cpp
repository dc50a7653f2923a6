/*
 * Draws the on-screen keyboard picker's pictures from the item table that FillVirtualKeyboard
 * fills, with no dependence on model. The canvas reaches the furthest item and the picked-keys
 * edit, plus the sizing strip, rounded up to 4. RenderVirtualKeyboard draws a title rule, the
 * edit's well and every drawable item in the single ItemState it is given, so its pictures differ
 * only in that state.
 */
#include "resources/VirtualKeyboardArt.h"

#include "app/keyassign/VirtualKeyboardIds.h"
#include "app/keyassign/rules/VirtualKeyboardLayout.h"

#include <QPainter>

#include <algorithm>
#include <memory>

namespace resart {

namespace {

constexpr int kSizingStrip = 6;
constexpr int kCornerRadius = 12;
constexpr int kTitleRule = 50; // between the title and the function row

// Where the picker places the edit that names the picked keys, at scale 1.
constexpr RECT kPickedEdit{20, 306, 520, 339};

// Each call fills a fresh table on the heap; sizing and rendering each fill their own.
std::unique_ptr<VirtualItems> Filled()
{
    auto items = std::make_unique<VirtualItems>();
    FillVirtualKeyboard(*items);
    return items;
}

QString LabelOf(KeyItem& item)
{
    // Tiles show each key's en-US wording.
    return QString::fromStdWString(item.LabelFor("en-US"));
}

} // namespace

QSize VirtualKeyboardCanvasSize()
{
    const auto items = Filled();
    // The bounds start at the edit's corner, 520 by 339, since the edit is not in the item table.
    int right = kPickedEdit.right;
    int bottom = kPickedEdit.bottom;
    for (const KeyItem& item : *items)
        if (item.Id > 0) {
            right = std::max(right, item.Rect.right);
            bottom = std::max(bottom, item.Rect.bottom);
        }
    return RoundUp4(QSize(right + kSizingStrip, bottom + kSizingStrip));
}

QImage RenderVirtualKeyboard(ItemState state)
{
    const QSize size = VirtualKeyboardCanvasSize();
    QImage image = NewCanvas(size, kBlueKey, kCornerRadius);
    QPainter p(&image);
    p.setPen(QColor(56, 56, 64));
    // The rule runs at height 50, from 14 pixels in to 15 pixels short of the right edge.
    p.drawLine(14, kTitleRule, size.width() - 15, kTitleRule);
    DrawWell(p, kPickedEdit);
    const auto items = Filled();
    for (KeyItem& item : *items) {
        if (item.Id <= 0 || item.TextOnly)
            continue;
        // Keys are drawn as labelled tiles. The close box gets the exit glyph inset 4 pixels on
        // every side.
        if (IsVirtualKeyId(item.Id))
            DrawTile(p, item.Rect, LabelOf(item), state);
        else if (item.Id == virtualids::kCloseBox)
            DrawButton(p, item.Rect, Glyph::Exit, {ToQRect(item.Rect).adjusted(4, 4, -4, -4)}, state);
        else // OK and Cancel: the picker draws their captions
            DrawButton(p, item.Rect, Glyph::None, {}, state);
    }
    return image;
}

} // namespace resart
