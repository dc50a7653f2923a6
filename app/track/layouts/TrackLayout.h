// The key travel tracking page's layouts: the close box, the title, the
// hint and the keyboard picture of each family. No Qt, so the resource
// generator draws the page from the same data.
#pragma once

#include "app/skin/layouts/LayoutRows.h"

// The page's item slots: three frame items, then at most 111 key slots.
inline constexpr int kTrackPageSlots = 114;

// The layout of deviceType's family; null for a type without the page.
// Every type up to 4 (0 and below too) takes Tullo's.
const LayoutSpec* TrackLayoutFor(int deviceType);

// The eleven families' layouts.
extern const LayoutSpec kTulloTrackLayout;
extern const LayoutSpec kQuorTrackLayout;
extern const LayoutSpec kWemiTrackLayout;
extern const LayoutSpec kVaskTrackLayout;
extern const LayoutSpec kYelkTrackLayout;
extern const LayoutSpec kXunoTrackLayout;
extern const LayoutSpec kJarvTrackLayout;
extern const LayoutSpec kGlentTrackLayout;
extern const LayoutSpec kOskaTrackLayout;
extern const LayoutSpec kPrillTrackLayout;
extern const LayoutSpec kNervaTrackLayout;
