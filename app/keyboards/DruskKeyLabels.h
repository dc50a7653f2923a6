// Key names of Drusk's 66 keys: no function row, "LFn" and "RFn" either side
// of the space bar.
#pragma once

#include "app/skin/layouts/LayoutRows.h"

#include <array>

inline constexpr auto kDruskKeyLabels = std::to_array<const char*>({
    "ESC", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "+", "~", "BackSpace",
    "Tab", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "\\",
    "Caps Lock", "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'", "Enter",
    "Shift", "Z", "X", "C", "V", "B", "N", "M", "<", ">", "?", "Shift", "Del",
    "Ctrl", "Win", "Alt", "LFn", "Space", "RFn", "Alt", "Ctrl", "Left", "Down", "Right",
});

inline constexpr auto kDruskKeyTips = std::to_array<KeyTip>({{57, "LWin"}, {58, "LAlt"}, {62, "RAlt"}, {63, "RCtrl"}});
