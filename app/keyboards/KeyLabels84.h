// Key names of the 84-key layout that Yelk and Xuno share, each on its own
// art: the same keys in the same order.
#pragma once

#include "app/skin/layouts/LayoutRows.h"

#include <array>

inline constexpr std::array<const char*, 84> kKeyLabels84{
    "Esc", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "PrtSc", "Pause", "Del",
    "~", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "+", "BackSpace", "Home",
    "Tab", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "\\", "PgUp",
    "Caps Lock", "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'", "Enter", "PgDown",
    "Shift", "Z", "X", "C", "V", "B", "N", "M", "<", ">", "?", "Shift", "Up", "End",
    "Ctrl", "Win", "Alt", "Space", "Alt", "RFn", "Ctrl", "Left", "Down", "Right",
};

// The tips of the 84-key names that say which side a key is on.
inline constexpr auto kTips84 = std::to_array<KeyTip>({{76, "LWin"}, {77, "LAlt"}, {79, "RAlt"}, {81, "RCtrl"}});
