// Trigger values brought into a family's range, and the range and mark
// colours of any DeviceType.
#pragma once

#include "app/data/CAppData.h"
#include "app/trigger/layouts/TriggerLayout.h"

#include <span>

namespace triggerrules {

// Each point on its own: an upper point outside minUp..maxUp becomes minUp,
// a lower point outside minDown..maxDown becomes maxDown. The threshold and
// the order of the two points are left as they are.
KeyTrigger InRange(KeyTrigger trigger, const TriggerRange& range);

// Keys 1..keyCount of a table indexed by key number, each InRange. Entry 0
// and the entries past the layout's keys stay as the profile or keyboard
// gave them.
void BringKeysIntoRange(std::span<KeyTrigger, kKeySlots> table, int keyCount, const TriggerRange& range);

// What the value editor opens with: InRange, and a threshold outside the
// editor's 0..4 as 0.
KeyTrigger ForEditor(KeyTrigger trigger, const TriggerRange& range);

// The editor's range, by DeviceType alone: Xuno 8-37 / 10-38; Oska, Prill,
// Nerva (and the types between them) 6-24 / 8-26; every other 6-34 / 8-36.
// For every family with the page it equals the page's layout's.
TriggerRange EditorRangeFor(int deviceType);

// Range and mark colours of the page for any DeviceType: its family's, or
// for a type without the page the editor's range with the scale that
// covers it.
struct PageScale {
    TriggerRange range;
    const TriggerColourTable* colours;
};
PageScale PageScaleFor(int deviceType);

// The colour of a value, the scale's ends for values outside 0..40.
COLORREF MarkColour(const TriggerColourTable& colours, int value);

} // namespace triggerrules
