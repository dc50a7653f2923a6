// Key names of Wemi's 99 keys: a Program key and a Delete key in the top
// row, the keypad numbered row by row with the main block.
#pragma once

#include "app/skin/layouts/LayoutRows.h"

#include <array>

inline constexpr auto kWemiKeyLabels = std::to_array<const char*>({
    "Esc", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Program", "PrtScreen", "ScrollLock", "Pause", "Delete",
    "~", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "+", "BackSpace", "NumLock", "KP/", "KP*", "KP-",
    "Tab", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "\\", "KP7", "KP8", "KP9", "KP+",
    "Caps Lock", "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'", "Enter", "KP4", "KP5", "KP6",
    "Shift", "Z", "X", "C", "V", "B", "N", "M", "<", ">", "?", "Shift", "Up", "KP1", "KP2", "KP3",
    "Ctrl", "Win", "Alt", "Space", "Alt", "Fn", "Ctrl", "Left", "Down", "Right", "KP0", "KP.", "KPEnter",
});

inline constexpr auto kWemiKeyTips =
    std::to_array<KeyTip>({{88, "LWin"}, {89, "LAlt"}, {91, "RAlt"}, {92, "RWin"}, {93, "RCtrl"}});
