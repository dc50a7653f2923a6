/*
 * Draws the firmware update dialog's panel: wells under the two fields and the bar, optionally the
 * filled bar, and a face for every button. The canvas is sized from the item table and the bar
 * trough.
 */
#include "resources/FirmwareArt.h"

#include "app/firmware/FirmwareIds.h"
#include "app/firmware/layouts/FirmwareLayout.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace resart {

namespace {

// A strip added to the right and bottom reach before rounding up to a multiple of 4.
constexpr int kSizingStrip = 6;
constexpr int kCornerRadius = 10;
constexpr int kTitleRule = 52; // line under the title
constexpr int kTroughMargin = 3;

std::array<KeyItem, kFirmwareSlots> Items()
{
    std::array<KeyItem, kFirmwareSlots> items{};
    FillLayout(kFirmwareLayout, 1, items);
    return items;
}

RECT Grown(const RECT& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

} // namespace

QSize FirmwareCanvasSize()
{
    // The reach starts from the bar's trough, so the canvas covers it even if no item reaches that
    // far.
    int right = Grown(kFirmwareBarRect, kTroughMargin).right;
    int bottom = Grown(kFirmwareBarRect, kTroughMargin).bottom;
    for (const KeyItem& item : Items()) {
        // Slots with Id 0 or below are skipped in both sizing and drawing.
        if (item.Id <= 0)
            continue;
        right = std::max<int>(right, item.Rect.right);
        bottom = std::max<int>(bottom, item.Rect.bottom);
    }
    return RoundUp4(QSize(right + kSizingStrip, bottom + kSizingStrip));
}

QImage RenderFirmware(resids::Face face)
{
    const QSize size = FirmwareCanvasSize();
    QImage image = NewCanvas(size, kBlueKey, kCornerRadius);
    QPainter p(&image);
    p.setPen(QColor(58, 58, 66));
    // The title rule stops 12 pixels from each side.
    p.drawLine(12, kTitleRule, size.width() - 13, kTitleRule);
    // The fields sit in wells one pixel wider than the edits on them.
    DrawWell(p, Grown(kVersionFieldRect, 1));
    DrawWell(p, Grown(kPathFieldRect, 1));
    DrawWell(p, Grown(kFirmwareBarRect, kTroughMargin));
    // Only the Selected face draws the bar; the other faces leave the trough empty.
    if (face == resids::Face::Selected)
        DrawBar(p, kFirmwareBarRect);

    // Selected uses normal buttons; only Hover lights them.
    const ItemState state = face == resids::Face::Hover ? ItemState::Hover : ItemState::Normal;
    for (const KeyItem& item : Items()) {
        if (item.Id <= 0 || item.TextOnly)
            continue;
        if (item.Id == firmwareids::kCloseBox)
            DrawButton(p, item.Rect, Glyph::Exit, {ToQRect(item.Rect).adjusted(3, 9, -3, -9)}, state);
        else
            DrawButton(p, item.Rect, Glyph::None, {}, state);
    }
    return image;
}

} // namespace resart
