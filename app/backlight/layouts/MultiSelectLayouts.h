// The multi-key colour selection dialog's layouts: one per key-layout group,
// chosen by DeviceType with the backlight settings dialog's chain, each
// filling the dialog's 114 item slots with the canvas's four items and the
// group's keys. No Qt: the resource generator draws the dialog's art from
// the same tables.
#pragma once

#include "app/backlight/layouts/BacklightCanvases.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>
#include <span>

namespace backlight {

// Four frame items, at most 108 keys and two slots no layout reaches.
inline constexpr int kMultiSelectSlots = 114;

// Where the close box, the Set Color button, the title and the Set Color
// caption lie on a canvas. The pictures are as large as the backlight
// settings dialog's of the same group, and the close box shows where that
// dialog's does (its hot rectangle here is larger).
struct MultiSelectCanvas {
    const BacklightCanvas* picture;
    RECT closeBox;
    RECT setColorButton;
    RECT title;
    RECT setColorCaption;
    int fontSize; // of the title and the caption
};

struct MultiSelectLayout {
    const char* name; // the first family it serves
    const MultiSelectCanvas* canvas;
    LayoutSpec spec;
};

// The layout of deviceType; null above 144, where the dialog shows only its
// background. 0 and below take the first.
const MultiSelectLayout* MultiSelectLayoutFor(int deviceType);

// The fourteen layouts, in DeviceType order.
std::span<const MultiSelectLayout* const> AllMultiSelectLayouts();

// Fills items (which must hold the KeyItem defaults) in slot order; returns
// the number of keys.
int FillMultiSelectLayout(const MultiSelectLayout& layout, std::span<KeyItem> items);

} // namespace backlight
