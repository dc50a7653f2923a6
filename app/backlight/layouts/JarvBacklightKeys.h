// The backlight keys of Jarv and Hosk: Kemro's five upper rows and a bottom
// row of their own (no left Fn key, a wider space bar).
// The multi-key selection shares this table: its rectangles, names and tips
// are the same key for key.
#pragma once

#include "app/backlight/layouts/KemroBacklightKeys.h"

namespace backlight {

inline constexpr auto kJarvBottomRow = std::to_array<LayoutKey>({
    {"Ctrl", {82, 346, 138, 389}}, // 73
    {"Win", {142, 346, 194, 389}, "LWin"}, // 74
    {"Alt", {198, 346, 250, 389}, "LAlt"}, // 75
    {"Space", {254, 346, 516, 389}}, // 76
    {"Alt", {520, 346, 560, 389}, "RAlt"}, // 77
    {"Fn", {564, 346, 604, 389}, "App"}, // 78
    {"Ctrl", {608, 346, 647, 389}, "RCtrl"}, // 79
    {"Left", {651, 346, 690, 389}}, // 80
    {"Down", {694, 346, 733, 389}}, // 81
    {"Right", {737, 346, 777, 389}}, // 82
});

inline constexpr auto kJarvBacklightKeys = JoinRows(FirstRows<72>(kKemroBacklightKeys), kJarvBottomRow);

} // namespace backlight
