/*
 * Draws the key travel tracking page's pictures from the same layout tables the page fills its
 * items from. TrackPageItems fills a slot array through FillLayout and keeps the slots that have a
 * positive id. TrackCanvasSize takes the furthest right and bottom edge of those items and of the
 * gauge strip grown by one pixel, then adds the sizing strip. RenderTrackPage paints the gauge's
 * well, the bar when lit, and each item onto a canvas of that size. The item, size and render
 * functions return an empty result for a deviceType that TrackLayoutFor gives no layout.
 */
#include "resources/TrackArt.h"

#include "app/track/TrackIds.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/track/rules/TrackGauge.h"
#include "resources/ArtKit.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <memory>

namespace resart {

namespace {

constexpr int kSizingStrip = 6;
constexpr int kPageCornerRadius = 14;

// Grows r by the same amount on all four sides: with by 1, {10, 20, 30, 120} becomes {9, 19, 31,
// 121}, the one-pixel rim of the well drawn around the gauge.
RECT Grown(const RECT& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

// Text-only items are left for the page to draw. Keys take the selected look when lit, and the
// close box takes the hover look with its exit glyph inset 3 pixels; any other id is not drawn.
void DrawPageItem(QPainter& p, const KeyArtItem& item, bool lit)
{
    if (item.textOnly)
        return;
    if (item.id >= trackids::kFirstKey)
        DrawKeyCap(p, item.rect, item.label, lit ? ItemState::Selected : ItemState::Normal);
    else if (item.id == trackids::kCloseBox)
        DrawButton(p, item.rect, Glyph::Exit, {ToQRect(item.rect).adjusted(3, 3, -3, -3)},
                   lit ? ItemState::Hover : ItemState::Normal);
}

} // namespace

std::vector<KeyArtItem> TrackPageItems(int deviceType)
{
    std::vector<KeyArtItem> out;
    const LayoutSpec* layout = TrackLayoutFor(deviceType);
    if (!layout)
        return out;
    const auto items = std::make_unique<std::array<KeyItem, kTrackPageSlots>>();
    FillLayout(*layout, deviceType, *items);
    for (KeyItem& item : *items) {
        // Slots with an id of 0 or below are unused. Only keys get a label, in its en-US wording.
        if (item.Id <= 0)
            continue;
        const QString label =
            item.Id >= trackids::kFirstKey ? QString::fromStdWString(item.LabelFor("en-US")) : QString();
        out.push_back({item.Id, item.Rect, label, item.TextOnly});
    }
    return out;
}

RECT TrackGaugeStrip(int deviceType)
{
    const trackrules::GaugeStrip strip = trackrules::GaugeStripFor(deviceType);
    // Turns origin and size into RECT corners: x 100, y 40, width 20 and fullLength 200 give {100,
    // 40, 120, 240}.
    return {strip.x, strip.y, strip.x + strip.width, strip.y + strip.fullLength};
}

QSize TrackCanvasSize(int deviceType)
{
    if (!TrackLayoutFor(deviceType))
        return {};
    // Furthest edges at 517 and 301 give 523 by 307 after the 6-pixel strips, rounded up to 524 by
    // 308.
    const RECT gauge = Grown(TrackGaugeStrip(deviceType), 1);
    int right = gauge.right;
    int bottom = gauge.bottom;
    for (const KeyArtItem& item : TrackPageItems(deviceType)) {
        right = std::max<int>(right, item.rect.right);
        bottom = std::max<int>(bottom, item.rect.bottom);
    }
    return RoundUp4(QSize(right + kSizingStrip, bottom + kSizingStrip));
}

QImage RenderTrackPage(int deviceType, bool lit)
{
    if (!TrackLayoutFor(deviceType))
        return {};
    QImage image = NewCanvas(TrackCanvasSize(deviceType), kNearBlueKey, kPageCornerRadius);
    QPainter p(&image);
    const RECT gauge = TrackGaugeStrip(deviceType);
    // The well is one pixel larger than the strip, so the bar painted into the strip on the lit
    // picture sits inside its rim.
    DrawWell(p, Grown(gauge, 1));
    if (lit)
        DrawBar(p, gauge);
    for (const KeyArtItem& item : TrackPageItems(deviceType))
        DrawPageItem(p, item, lit);
    return image;
}

} // namespace resart
