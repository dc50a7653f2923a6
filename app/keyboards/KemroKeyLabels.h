// Key names of Kemro's 84 keys: Jarv's, but for a bottom row of its own
// ("LFn" and "RFn" either side of the space bar, "App" in place of "Fn").
#pragma once

#include "app/keyboards/JarvKeyLabels.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

inline constexpr auto kKemroKeyLabels = JoinRows(FirstRows<72>(kJarvKeyLabels), std::to_array<const char*>({
    "Ctrl", "Win", "Alt", "LFn", "Space", "RFn", "Alt", "App", "Ctrl", "Left", "Down", "Right",
}));

inline constexpr auto kKemroKeyTips =
    std::to_array<KeyTip>({{74, "LWin"}, {75, "LAlt"}, {79, "RAlt"}, {81, "RCtrl"}});
