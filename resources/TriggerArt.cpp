/*
 * Draws the rapid trigger page's and the value editor's pictures from the layout tables those
 * windows fill. On the page side, TriggerPageItems turns the filled slots into art items, naming
 * each key from the layout's key list. TriggerCanvasSize bounds those items together with the
 * InfoPanel, and RenderTriggerPage paints the panel's well and then each item. The editor uses a
 * fixed canvas with three field wells and the gauge column with its millimetre scale. Its buttons
 * come from kTriggerEditorLayout and are lit in the hover look on any face but Background.
 */
#include "resources/TriggerArt.h"

#include "app/trigger/TriggerIds.h"
#include "app/trigger/TriggerSetIds.h"
#include "app/trigger/layouts/TriggerEditorLayout.h"
#include "app/trigger/layouts/TriggerLayout.h"
#include "app/trigger/rules/TriggerGeometry.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <memory>

namespace resart {

namespace {

constexpr int kSizingStrip = 6;
constexpr int kPageCornerRadius = 14;
constexpr int kEditorCornerRadius = 10;
// The editor's picture size is fixed rather than measured from its items; TriggerEditorCanvasSize
// returns it unchanged.
constexpr QSize kEditorCanvas(364, 244);
constexpr QRgb kScaleInk = qRgb(160, 160, 168);

// The InfoPanel at scale 1 serves both as a well on the page and as the starting bound of the
// page's canvas.
RECT PanelRect(const TriggerLayout& layout) { return triggerrules::InfoPanelRect(layout.infoPanel, 1.0f); }

// The Track button's glyph sits left of the caption that starts inside it.
GlyphPlace TrackGlyph(const RECT& button, const std::vector<KeyArtItem>& items)
{
    // The glyph's side is the smallest of three values: the room left of the caption less 6, the
    // button's height less 8, and 28. For example, a caption 40 pixels in and a button 36 high
    // give min(34, 28, 28) = 28, placed 3 pixels from the left and (36 - 28) / 2 = 4 down. A
    // default GlyphPlace is returned when there is no caption or the side is under 14.
    const auto caption = std::find_if(items.begin(), items.end(),
                                      [](const KeyArtItem& item) { return item.id == triggerids::kTrackCaption; });
    if (caption == items.end())
        return {};
    const int side = std::min({caption->rect.left - button.left - 6, button.Height() - 8, 28});
    if (side < 14)
        return {};
    return {QRect(button.left + 3, button.top + (button.Height() - side) / 2, side, side)};
}

void DrawPageItem(QPainter& p, const KeyArtItem& item, const std::vector<KeyArtItem>& items, bool lit)
{
    using namespace triggerids;
    if (item.textOnly)
        return;
    // Keys return once their cap is drawn, so they never take a button look. Among buttons, the
    // close box gets the exit glyph inset 3, the Track button gets the trigger glyph placed by
    // TrackGlyph, and the rest get a plain face.
    if (item.id >= kFirstKey) {
        DrawKeyCap(p, item.rect, item.label, lit ? ItemState::Selected : ItemState::Normal);
        return;
    }
    const ItemState state = lit ? ItemState::Hover : ItemState::Normal;
    if (item.id == kCloseBox)
        DrawButton(p, item.rect, Glyph::Exit, {ToQRect(item.rect).adjusted(3, 3, -3, -3)}, state);
    else if (item.id == kTrackButton)
        DrawButton(p, item.rect, Glyph::Trigger, TrackGlyph(item.rect, items), state);
    else
        DrawButton(p, item.rect, Glyph::None, {}, state);
}

// The gauge's labels: 0 at the top, whole millimetres below, the full
// scale at the bottom.
void DrawGaugeScale(QPainter& p, int deviceType)
{
    // Ticks fall at every 10 below full and at full itself, and are labelled in tenths. With full
    // 35, the values are 0, 10, 20, 30 and 35, shown as 0, 1.0, 2.0, 3.0 and 3.5. Value v sits
    // kGaugeTop + v * kGaugeRows / full down the column.
    const int full = GaugeFullScale(deviceType);
    std::vector<int> values;
    for (int v = 0; v < full; v += 10)
        values.push_back(v);
    values.push_back(full);
    // The scale's pen is set between save and restore, so the drawing after this function starts
    // with the painter's earlier pen.
    p.save();
    p.setPen(QColor(kScaleInk));
    for (int v : values) {
        const int row = kGaugeTop + v * kGaugeRows / full;
        p.drawLine(kGaugeLeft - 6, row, kGaugeLeft - 3, row);
        const QString text = v == 0 ? QStringLiteral("0") : QString::number(v / 10.0, 'f', 1);
        DrawCaption(p, QRect(kGaugeLeft - 40, row - 6, 33, 12), text, 10, QColor(kScaleInk));
    }
    p.restore();
    DrawCaption(p, QRect(kGaugeLeft - 15, kGaugeTop - 16, kGaugeWidth + 30, 12), QStringLiteral("mm"), 10,
                QColor(kScaleInk));
}

// A plain button with a plus or minus sign as its caption; the sign is grey in the normal state
// and white when lit.
void DrawStepButton(QPainter& p, const RECT& r, bool plus, ItemState state)
{
    DrawButton(p, r, Glyph::None, {}, state);
    const QColor ink = state == ItemState::Normal ? QColor(208, 208, 216) : QColor(255, 255, 255);
    DrawCaption(p, ToQRect(r), plus ? QStringLiteral("+") : QStringLiteral("\u2212"), 16, ink);
}

} // namespace

std::vector<KeyArtItem> TriggerPageItems(int deviceType)
{
    std::vector<KeyArtItem> out;
    const TriggerLayout* layout = TriggerLayoutFor(deviceType);
    if (!layout)
        return out;
    const auto items = std::make_unique<std::array<KeyItem, kTriggerPageSlots>>();
    FillLayout(layout->spec, deviceType, *items);
    for (const KeyItem& item : *items) {
        if (item.Id <= 0)
            continue;
        QString label;
        // KeyNumber counts from 1, so key 3 takes keys[2]. Numbers of 0 or below, or past the end
        // of the list, leave the label empty.
        if (item.KeyNumber > 0 && static_cast<std::size_t>(item.KeyNumber) <= layout->spec.keys.size())
            label = QString::fromUtf8(layout->spec.keys[static_cast<std::size_t>(item.KeyNumber - 1)].label);
        out.push_back({item.Id, item.Rect, label, item.TextOnly});
    }
    return out;
}

QSize TriggerCanvasSize(int deviceType)
{
    const TriggerLayout* layout = TriggerLayoutFor(deviceType);
    if (!layout)
        return {};
    // The bounds start from the InfoPanel, so the panel fits even where no item reaches past it.
    const RECT panel = PanelRect(*layout);
    int right = panel.right;
    int bottom = panel.bottom;
    for (const KeyArtItem& item : TriggerPageItems(deviceType)) {
        right = std::max<int>(right, item.rect.right);
        bottom = std::max<int>(bottom, item.rect.bottom);
    }
    return RoundUp4(QSize(right + kSizingStrip, bottom + kSizingStrip));
}

QImage RenderTriggerPage(int deviceType, bool lit)
{
    const TriggerLayout* layout = TriggerLayoutFor(deviceType);
    if (!layout)
        return {};
    QImage image = NewCanvas(TriggerCanvasSize(deviceType), kNearBlueKey, kPageCornerRadius);
    QPainter p(&image);
    DrawWell(p, PanelRect(*layout));
    // The whole list is passed along with each item, so the Track button can find its caption's
    // position.
    const std::vector<KeyArtItem> items = TriggerPageItems(deviceType);
    for (const KeyArtItem& item : items)
        DrawPageItem(p, item, items, lit);
    return image;
}

QSize TriggerEditorCanvasSize() { return kEditorCanvas; }

RECT TriggerGaugeColumn() { return {kGaugeLeft, kGaugeTop, kGaugeLeft + kGaugeWidth, kGaugeTop + kGaugeRows}; }

QImage RenderTriggerEditor(int deviceType, resids::Face face)
{
    using namespace triggersetids;
    // Any face but Background, Selected included, gives the lit picture.
    const bool lit = face != resids::Face::Background;
    const ItemState state = lit ? ItemState::Hover : ItemState::Normal;
    QImage image = NewCanvas(kEditorCanvas, kBlueKey, kEditorCornerRadius);
    QPainter p(&image);
    for (int field = 0; field < 3; ++field)
        DrawWell(p, triggerrules::EditorFieldRect(field, 1.0f));

    const RECT gauge = TriggerGaugeColumn();
    // The well is one pixel larger than the column, so the lit bar fills inside its rim.
    DrawWell(p, {gauge.left - 1, gauge.top - 1, gauge.right + 1, gauge.bottom + 1});
    DrawGaugeScale(p, deviceType);
    if (lit)
        DrawBar(p, gauge);

    std::array<KeyItem, kTriggerEditorSlots> items{};
    FillLayout(kTriggerEditorLayout, deviceType, items);
    for (const KeyItem& item : items) {
        // Unused slots and text-only items are skipped; the editor draws those itself.
        if (item.Id <= 0 || item.TextOnly)
            continue;
        // For ids from kUpperMinus to kThresholdPlus, an odd offset from kUpperMinus draws a plus
        // and an even one a minus: kUpperMinus itself is a minus, and kUpperMinus + 1 is a plus.
        if (item.Id == kCloseBox)
            DrawButton(p, item.Rect, Glyph::Exit, {ToQRect(item.Rect).adjusted(4, 9, -4, -9)}, state);
        else if (item.Id >= kUpperMinus && item.Id <= kThresholdPlus)
            DrawStepButton(p, item.Rect, (item.Id - kUpperMinus) % 2 == 1, state);
        else
            DrawButton(p, item.Rect, Glyph::None, {}, state);
    }
    return image;
}

} // namespace resart
