// Key names of the 82 keys of Jarv and Hosk.
#pragma once

#include "app/skin/layouts/LayoutRows.h"

#include <array>

// 82 names in board rows of 14, 15, 15, 14, 14 and 10 keys. Kemro reuses the first 72.
inline constexpr auto kJarvKeyLabels = std::to_array<const char*>({
    "Esc", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Del",
    "~", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "+", "BackSpace", "Home",
    "Tab", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "\\", "PgUp",
    "Caps Lock", "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'", "Enter", "PgDown",
    "Shift", "Z", "X", "C", "V", "B", "N", "M", "<", ">", "?", "Shift", "Up", "End",
    "Ctrl", "Win", "Alt", "Space", "Alt", "Fn", "Ctrl", "Left", "Down", "Right",
});

// Key numbers count from 1: 74 is the bottom row's Win and 78 its Fn, whose tip is App.
inline constexpr auto kJarvKeyTips =
    std::to_array<KeyTip>({{74, "LWin"}, {75, "LAlt"}, {77, "RAlt"}, {78, "App"}, {79, "RCtrl"}});
