// The rapid trigger page's layouts: per family its items, where its
// InfoPanel goes, the range of its trigger points and the colours of their
// marks. No Qt, so the resource generator draws the page from the same data.
#pragma once

#include "app/skin/layouts/LayoutRows.h"

#include <array>

// The page's item slots: the sixteen frame items, then at most 110 keys.
inline constexpr int kTriggerPageSlots = 126;

// Trigger points in tenths of a millimetre: the allowed upper and lower points.
struct TriggerRange {
    int minUp;
    int maxUp;
    int minDown;
    int maxDown;

    friend constexpr bool operator==(const TriggerRange&, const TriggerRange&) = default;
};

// A trigger point value 0..40 tenths of a millimetre; 4.0 mm is the last.
inline constexpr int kTriggerValues = 41;
// The colour of a trigger mark by the point's value.
using TriggerColourTable = std::array<COLORREF, kTriggerValues>;

// The InfoPanel in canvas pixels: left, top, width, height and font size.
// At scale s it goes to trunc(left·s), trunc(top·s) + 1 with the size
// trunc(width·s) × trunc(height·s) + 1 and the font trunc(fontSize·s).
struct InfoPanelPlace {
    int left;
    int top;
    int width;
    int height;
    int fontSize;
};

struct TriggerLayout {
    LayoutSpec spec;
    InfoPanelPlace infoPanel;
    TriggerRange range;
    const TriggerColourTable* colours;
};

// The layout of deviceType's family; null for a type without the page.
// Every type up to 4 (0 and below too) takes Tullo's.
const TriggerLayout* TriggerLayoutFor(int deviceType);

// The eleven families' layouts.
extern const TriggerLayout kTulloTriggerLayout;
extern const TriggerLayout kQuorTriggerLayout;
extern const TriggerLayout kWemiTriggerLayout;
extern const TriggerLayout kVaskTriggerLayout;
extern const TriggerLayout kYelkTriggerLayout;
extern const TriggerLayout kXunoTriggerLayout;
extern const TriggerLayout kJarvTriggerLayout;
extern const TriggerLayout kGlentTriggerLayout;
extern const TriggerLayout kOskaTriggerLayout;
extern const TriggerLayout kPrillTriggerLayout;
extern const TriggerLayout kNervaTriggerLayout;
