// The trigger value editor's items, value fields and travel gauge, in pixels
// of its background picture. No Qt, so its art is drawn from the same data.
#pragma once

#include "app/skin/layouts/LayoutRows.h"

#include <array>

inline constexpr int kTriggerEditorSlots = 15;

// Close box, OK and Cancel, the title and captions, the six step buttons.
extern const LayoutSpec kTriggerEditorLayout;

// The three read-only value fields (upper point, lower point, threshold):
// one column, one font. Placed at scale s as trunc(left·s), trunc(top·s) + 1
// with the size trunc(width·s) × trunc(height·s) + 1.
inline constexpr int kEditorFieldLeft = 270;
inline constexpr int kEditorFieldWidth = 32;
inline constexpr int kEditorFieldHeight = 16;
inline constexpr std::array<int, 3> kEditorFieldTops{85, 128, 160};
inline constexpr int kEditorFieldFont = 13;

// The travel gauge: a column whose 60 rows stand for 0 to its full scale,
// on which the bar runs from the upper to the lower point. The bar's look
// lies at the same place in the editor's hover picture.
inline constexpr int kGaugeLeft = 179;
inline constexpr int kGaugeWidth = 10;
inline constexpr int kGaugeTop = 94;
inline constexpr int kGaugeRows = 60;

// Tenths of a millimetre at the gauge's bottom: Oska, Prill and Nerva (and
// the types between them) travel 2.8 mm, the others 4.0 mm.
constexpr int GaugeFullScale(int deviceType) { return deviceType >= 121 && deviceType <= 144 ? 28 : 40; }
