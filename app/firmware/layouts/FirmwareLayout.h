// The firmware update dialog's items, fields and progress strip, in pixels
// of its background picture; the same for every DeviceType. No Qt, so its
// art is drawn from the same data.
#pragma once

#include "app/skin/layouts/LayoutRows.h"

inline constexpr int kFirmwareSlots = 11;

// Close box, Get Version, Open, Update and Cancel, then the title and the
// captions drawn over the buttons.
extern const LayoutSpec kFirmwareLayout;

// The read-only fields, placed at scale s as trunc(left·s), trunc(top·s) + 1,
// trunc(right·s), trunc(bottom·s) + 1, in font trunc(15·s).
inline constexpr RECT kVersionFieldRect{44, 78, 206, 96};
inline constexpr RECT kPathFieldRect{112, 116, 255, 135};
inline constexpr int kFieldFontSize = 15;
// Every text item's font before scaling.
inline constexpr int kFirmwareTextFontSize = 13;

// The progress strip: the selected picture holds the filled bar here, and
// the dialog copies its left part as the transfer goes on.
inline constexpr RECT kFirmwareBarRect{40, 150, 330, 172};
inline constexpr int kFirmwareBarWidth = 290;
