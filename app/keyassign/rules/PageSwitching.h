// Page switching of the key assignment dialog: the pictures of each page,
// which native controls it shows, and the place and range of its two scroll
// bars.
#pragma once

#include "platform/base/Geometry.h"

struct PagePictures {
    int normal;
    int hover;
    int selected;
    friend constexpr bool operator==(const PagePictures&, const PagePictures&) = default;
};

// Resource ids of page (1..7); page 6 by deviceType. All 0 where no picture
// exists (page 6 of a type outside the families, a page outside 1..7).
PagePictures PagePicturesFor(int page, int deviceType);

struct ControlState {
    bool shown;
    bool enabled;
};

struct PageControls {
    ControlState numberEdit;   // 1001
    ControlState delayEdit;    // 1002
    ControlState inlineEditor; // 1003
    ControlState comboKeys;    // 1005
    bool presetBar;            // 1006 shown
    bool stepBar;              // 1007 shown
};
PageControls PageControlsFor(int page);

// Range of a scroll bar over a list of count entries shown in view rows: the
// scrollable positions are 0..count. Never shorter than the page.
struct ScrollRange {
    int max;
    int page;
    friend constexpr bool operator==(const ScrollRange&, const ScrollRange&) = default;
};
ScrollRange ListScrollRange(int count, int view);

// Window rectangle of the preset or step bar on page 1, 2 or 3 at scale
// (left, top, width, height as the bar is moved).
struct BarPlace {
    int left, top, width, height;
    friend constexpr bool operator==(const BarPlace&, const BarPlace&) = default;
};
BarPlace PresetBarPlace(int page, float scale);
BarPlace StepBarPlace(int page, float scale);

// Scroll-bar request codes.
enum ScrollCode { kSbLineUp = 0, kSbLineDown = 1, kSbPageUp = 2, kSbPageDown = 3, kSbThumbPosition = 4, kSbThumbTrack = 5 };

// New position for a WM_VSCROLL request, clamped to min..max-min-page+1
// (then at least min).
int ScrollRequestPosition(int code, int thumbPos, int pos, int min, int max, int page);
