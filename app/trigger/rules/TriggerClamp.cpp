/*
 * Brings trigger values into a family's range and picks the page's range and mark colours for a
 * DeviceType. InRange is the base step: BringKeysIntoRange applies it across a key table, and
 * ForEditor also resets a bad threshold. PageScaleFor prefers a page layout and falls back to
 * EditorRangeFor.
 */
#include "app/trigger/rules/TriggerClamp.h"

#include "app/trigger/layouts/TriggerColours.h"

#include <algorithm>

namespace triggerrules {

namespace {

constexpr int kLastEditorThreshold = 4;

} // namespace

KeyTrigger InRange(KeyTrigger trigger, const TriggerRange& range)
{
    // With {6, 34, 8, 36}, an upper point of 40 becomes 6 and a lower point of 3 becomes 36.
    if (trigger.TriggerUp < range.minUp || trigger.TriggerUp > range.maxUp)
        trigger.TriggerUp = range.minUp;
    if (trigger.TriggerDown < range.minDown || trigger.TriggerDown > range.maxDown)
        trigger.TriggerDown = range.maxDown;
    return trigger;
}

void BringKeysIntoRange(std::span<KeyTrigger, kKeySlots> table, int keyCount, const TriggerRange& range)
{
    // Slot 0 is skipped, and the bound is clamped so an oversized keyCount cannot index past the
    // table; a keyCount of 0 or less changes nothing.
    const int last = std::clamp(keyCount, 0, kKeySlots - 1);
    for (int key = 1; key <= last; ++key)
        table[static_cast<std::size_t>(key)] = InRange(table[static_cast<std::size_t>(key)], range);
}

KeyTrigger ForEditor(KeyTrigger trigger, const TriggerRange& range)
{
    trigger = InRange(trigger, range);
    if (trigger.TriggerThreshold < 0 || trigger.TriggerThreshold > kLastEditorThreshold)
        trigger.TriggerThreshold = 0;
    return trigger;
}

TriggerRange EditorRangeFor(int deviceType)
{
    if (deviceType >= 75 && deviceType <= 78)
        return {8, 37, 10, 38};
    if (deviceType >= 121 && deviceType <= 144)
        return {6, 24, 8, 26};
    return {6, 34, 8, 36};
}

PageScale PageScaleFor(int deviceType)
{
    if (const TriggerLayout* layout = TriggerLayoutFor(deviceType))
        return {layout->range, layout->colours};
    const TriggerRange range = EditorRangeFor(deviceType);
    // Without a layout, the short scale is chosen only when the deepest lower point still fits it.
    return {range, range.maxDown <= kLastShortColouredValue ? &kShortTriggerColours : &kLongTriggerColours};
}

COLORREF MarkColour(const TriggerColourTable& colours, int value)
{
    // Clamping gives values outside the table the colour at the nearer end of the scale.
    return colours[static_cast<std::size_t>(std::clamp(value, 0, kTriggerValues - 1))];
}

} // namespace triggerrules
