// The backlight settings dialog's layouts: one per key-layout group, chosen
// by DeviceType, each filling the dialog's 126 item slots with the canvas's
// sixteen items and the group's keys. No Qt: the resource generator draws the
// dialog's art from the same tables.
#pragma once

#include "app/backlight/layouts/BacklightCanvases.h"
#include "app/skin/layouts/LayoutRows.h"

#include <span>

namespace backlight {

inline constexpr int kBacklightSlots = 126;

struct BacklightLayout {
    const char* name; // the first family it serves
    const BacklightCanvas* canvas;
    LayoutSpec spec;
};

// The layout of deviceType; null above 144, where the dialog shows only its
// background. 0 and below take the first.
const BacklightLayout* BacklightLayoutFor(int deviceType);

// The fourteen layouts, in DeviceType order.
std::span<const BacklightLayout* const> AllBacklightLayouts();

// Fills items (which must hold the KeyItem defaults) in slot order; returns
// the number of keys.
int FillBacklightLayout(const BacklightLayout& layout, std::span<KeyItem> items);

} // namespace backlight
