/*
 * Computes where the rapid trigger page and its editor draw things at a given scale: the
 * InfoPanel, the editor's value fields, the marks under each key and the gauge bar. It also
 * decides whether an item looks lit and picks the InfoPanel background. Lengths go through
 * ScaledLength, and the field and gauge positions come from the editor layout's constants.
 */
#include "app/trigger/rules/TriggerGeometry.h"

#include "app/trigger/TriggerIds.h"
#include "app/trigger/layouts/TriggerEditorLayout.h"

#include <algorithm>

namespace triggerrules {

RECT InfoPanelRect(const InfoPanelPlace& place, float scale)
{
    const int left = ScaledLength(place.left, scale);
    // The +1 on the top moves the panel down one pixel; the +1 on the bottom keeps it one pixel
    // taller than the scaled height.
    const int top = ScaledLength(place.top, scale) + 1;
    return {left, top, left + ScaledLength(place.width, scale), top + ScaledLength(place.height, scale) + 1};
}

int InfoPanelFontSize(const InfoPanelPlace& place, float scale) { return ScaledLength(place.fontSize, scale); }

COLORREF InfoPanelBackground(int deviceType)
{
    // Types 41 to 54 and 131 to 144 get the darker background.
    const bool darker = (deviceType >= 41 && deviceType <= 54) || (deviceType >= 131 && deviceType <= 144);
    return darker ? RGB(20, 20, 20) : RGB(35, 35, 35);
}

TriggerMarks MarksFor(const RECT& key, float scale)
{
    const double s = scale;
    // For a key spanning 100 to 140 at scale 1, cx is 120, the upper mark spans 108 to 118, the
    // lower mark spans 122 to 132, and both start 5 pixels above the bottom.
    const int cx = key.left + (key.right - key.left) / 2;
    const int top = static_cast<int>(key.bottom - 5 * s);
    // The gap left of the centre is 2 pixels at every scale.
    return {
        {static_cast<int>(cx - 12 * s), top, cx - 2, key.bottom},
        {static_cast<int>(cx + 2 * s), top, static_cast<int>(cx + 12 * s), key.bottom},
    };
}

bool LitOnPage(const KeyItem& item, POINT pointer)
{
    if (item.Id <= 0)
        return false;
    if (item.Selected)
        return true;
    // Keys (ids from kFirstKey up) and text-only items light only when selected, never on hover.
    return !item.TextOnly && item.Id < triggerids::kFirstKey && item.Rect.Contains(pointer);
}

RECT EditorFieldRect(int field, float scale)
{
    // Field numbers outside 0..2 are clamped, so anything above 2 gives the threshold field and
    // anything below 0 the upper point.
    const int top = kEditorFieldTops[static_cast<std::size_t>(std::clamp(field, 0, 2))];
    const int left = ScaledLength(kEditorFieldLeft, scale);
    const int y = ScaledLength(top, scale) + 1;
    return {left, y, left + ScaledLength(kEditorFieldWidth, scale), y + ScaledLength(kEditorFieldHeight, scale) + 1};
}

int EditorFieldFontSize(float scale) { return ScaledLength(kEditorFieldFont, scale); }

int CaptionDrop(const RECT& ink, std::span<const RECT> fields)
{
    int drop = 0;
    for (const RECT& field : fields) {
        // A field counts only if it overlaps the caption horizontally and contains the caption's
        // top row; for example, a field ending at 105 over ink starting at 102 gives a drop of 3.
        const bool sideBySide = field.left < ink.right && ink.left < field.right;
        if (sideBySide && field.top <= ink.top && ink.top < field.bottom)
            drop = std::max(drop, field.bottom - ink.top);
    }
    return drop;
}

std::optional<RECT> GaugeBar(const KeyTrigger& trigger, int deviceType)
{
    const int full = GaugeFullScale(deviceType);
    // Integer division maps a value onto gauge rows, and the clamp pins values beyond full scale
    // to the gauge's end.
    const auto row = [&](int value) { return std::clamp(value * kGaugeRows / full, 0, kGaugeRows); };
    const int up = row(trigger.TriggerUp);
    const int down = row(trigger.TriggerDown);
    // Points that land on the same row, or in reverse order, give no bar.
    if (down <= up)
        return std::nullopt;
    return RECT{kGaugeLeft, kGaugeTop + up, kGaugeLeft + kGaugeWidth, kGaugeTop + down};
}

} // namespace triggerrules
