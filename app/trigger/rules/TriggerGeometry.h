// Where the rapid trigger page and its editor put things at their scale:
// items, the InfoPanel, the value fields, the trigger marks and the gauge
// bar. Every product is taken in double precision and truncated toward zero.
#pragma once

#include "app/data/CAppData.h"
#include "app/skin/KeyItem.h"
#include "app/skin/layouts/ItemScaling.h"
#include "app/trigger/layouts/TriggerLayout.h"

#include <optional>
#include <span>

namespace triggerrules {

// The InfoPanel's client rectangle and font size at scale. A font size past
// the application's table takes its largest font when drawn.
RECT InfoPanelRect(const InfoPanelPlace& place, float scale);
int InfoPanelFontSize(const InfoPanelPlace& place, float scale);

// The InfoPanel's orange text and its background: the darker one on the
// Wemi, Vask, Prill and Nerva pages.
inline constexpr COLORREF kInfoPanelTextColour = RGB(255, 111, 0);
COLORREF InfoPanelBackground(int deviceType);

// The two marks at a key's bottom edge, in window pixels: the upper point's
// left of the key's centre, the lower point's right of it.
struct TriggerMarks {
    RECT upper;
    RECT lower;
};
TriggerMarks MarksFor(const RECT& key, float scale);

// Whether the page shows an item's lit look: a selected item, or a button
// under the pointer. Keys under the pointer stay as they are.
bool LitOnPage(const KeyItem& item, POINT pointer);

// The editor's value field 0 (upper point), 1 (lower point) or 2
// (threshold) at scale, and the fields' font size.
RECT EditorFieldRect(int field, float scale);
int EditorFieldFontSize(float scale);

// How far a caption's text is drawn below its place so that none of it lies
// under a value field: the fields reach a few pixels into the captions below
// them, which at small scales would hide the top of the letters. ink is the
// caption's rectangle from the first row its letters ink; 0 when no field
// covers that row.
int CaptionDrop(const RECT& ink, std::span<const RECT> fields);

// The part of the gauge between the upper and the lower point, in pixels of
// the editor's pictures; nothing when the lower point is not below the
// upper one. Never outside the gauge.
std::optional<RECT> GaugeBar(const KeyTrigger& trigger, int deviceType);

} // namespace triggerrules
