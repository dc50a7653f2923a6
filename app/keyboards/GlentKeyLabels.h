// Key names of the 68 keys of Glent and Fyro: no function row, a column of
// navigation keys at the right.
#pragma once

#include "app/skin/layouts/LayoutRows.h"

#include <array>

inline constexpr auto kGlentKeyLabels = std::to_array<const char*>({
    "Esc", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "+", "BackSpace", "~",
    "Tab", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "\\", "PgUp",
    "Caps Lock", "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'", "Enter", "PgDown",
    "Shift", "Z", "X", "C", "V", "B", "N", "M", "<", ">", "?", "Shift", "Up", "End",
    "Ctrl", "Win", "Alt", "Space", "Alt", "Fn", "Ctrl", "Left", "Down", "Right",
});

inline constexpr auto kGlentKeyTips =
    std::to_array<KeyTip>({{60, "LWin"}, {61, "LAlt"}, {63, "RAlt"}, {64, "App"}, {65, "RCtrl"}});
