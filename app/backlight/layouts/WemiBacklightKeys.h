// The backlight keys of Wemi: 99 keys on the large canvas; Up and the arrow
// row sit 8 px below the rows beside them.
// The multi-key selection shares this table: its rectangles are the same key
// for key.
#pragma once

#include "app/skin/layouts/LayoutRows.h"

#include <array>

namespace backlight {

inline constexpr auto kWemiKeyLabels = std::to_array<const char*>({
    "Esc", // 1
    "F1", // 2
    "F2", // 3
    "F3", // 4
    "F4", // 5
    "F5", // 6
    "F6", // 7
    "F7", // 8
    "F8", // 9
    "F9", // 10
    "F10", // 11
    "F11", // 12
    "F12", // 13
    "Program", // 14
    "PrtScreen", // 15
    "ScrollLock", // 16
    "Pause", // 17
    "Delete", // 18
    "~", // 19
    "1", // 20
    "2", // 21
    "3", // 22
    "4", // 23
    "5", // 24
    "6", // 25
    "7", // 26
    "8", // 27
    "9", // 28
    "0", // 29
    "-", // 30
    "+", // 31
    "BackSpace", // 32
    "NumLock", // 33
    "KP/", // 34
    "KP*", // 35
    "KP-", // 36
    "Tab", // 37
    "Q", // 38
    "W", // 39
    "E", // 40
    "R", // 41
    "T", // 42
    "Y", // 43
    "U", // 44
    "I", // 45
    "O", // 46
    "P", // 47
    "[", // 48
    "]", // 49
    "\\", // 50
    "KP7", // 51
    "KP8", // 52
    "KP9", // 53
    "KP+", // 54
    "Caps Lock", // 55
    "A", // 56
    "S", // 57
    "D", // 58
    "F", // 59
    "G", // 60
    "H", // 61
    "J", // 62
    "K", // 63
    "L", // 64
    ";", // 65
    "'", // 66
    "Enter", // 67
    "KP4", // 68
    "KP5", // 69
    "KP6", // 70
    "Shift", // 71
    "Z", // 72
    "X", // 73
    "C", // 74
    "V", // 75
    "B", // 76
    "N", // 77
    "M", // 78
    "<", // 79
    ">", // 80
    "?", // 81
    "Shift", // 82
    "Up", // 83
    "KP1", // 84
    "KP2", // 85
    "KP3", // 86
    "Ctrl", // 87
    "Win", // 88
    "Alt", // 89
    "Space", // 90
    "Alt", // 91
    "Fn", // 92
    "Ctrl", // 93
    "Left", // 94
    "Down", // 95
    "Right", // 96
    "KP0", // 97
    "KP.", // 98
    "KPEnter", // 99
});

inline constexpr auto kWemiBacklightKeys = WithTips(MakeKeys(kWemiKeyLabels, RectsFromRuns<99>(std::to_array<KeyRun>({
    // top 99, bottom 146
    KeyRun{1, 2, 192, 42, 59, 99, 146},
    KeyRun{3, 5, 297, 42, 46, 99, 146},
    KeyRun{6, 9, 446, 42, 46, 99, 146},
    KeyRun{10, 13, 641, 42, 46, 99, 146},
    KeyRun{14, 15, 836, 42, 69, 99, 146},
    KeyRun{16, 18, 951, 42, 46, 99, 146},
    // top 164, bottom 209
    KeyRun{19, 25, 192, 42, 46, 164, 209},
    OneKey(26, 514, 555, 164, 209),
    KeyRun{27, 31, 559, 42, 46, 164, 209},
    OneKey(32, 789, 879, 164, 209),
    KeyRun{33, 36, 906, 42, 46, 164, 209},
    // top 211, bottom 256
    OneKey(37, 192, 258, 211, 256),
    KeyRun{38, 49, 262, 42, 46, 211, 256},
    OneKey(50, 814, 879, 211, 256),
    KeyRun{51, 53, 906, 42, 46, 211, 256},
    OneKey(54, 1044, 1086, 211, 305),
    // top 258, bottom 303
    OneKey(55, 192, 277, 258, 303),
    KeyRun{56, 65, 281, 42, 46, 258, 303},
    OneKey(66, 741, 782, 258, 303),
    OneKey(67, 786, 879, 258, 303),
    KeyRun{68, 70, 906, 42, 46, 258, 303},
    // top 305, bottom 350
    OneKey(71, 192, 300, 305, 350),
    KeyRun{72, 81, 304, 42, 46, 305, 350},
    OneKey(82, 764, 841, 305, 350),
    KeyRun{84, 86, 906, 42, 46, 305, 350},
    OneKey(99, 1044, 1086, 305, 397),
    // top 313, bottom 358
    OneKey(83, 853, 895, 313, 358),
    // top 352, bottom 397
    OneKey(87, 192, 246, 352, 397),
    OneKey(88, 250, 303, 352, 397),
    OneKey(89, 307, 359, 352, 397),
    OneKey(90, 363, 657, 352, 397),
    KeyRun{91, 93, 661, 42, 46, 352, 397},
    KeyRun{97, 98, 952, 42, 46, 352, 397},
    // top 360, bottom 405
    KeyRun{94, 96, 807, 42, 46, 360, 405},
}))), std::to_array<KeyTip>({{88, "LWin"}, {89, "LAlt"}, {91, "RAlt"}, {92, "RWin"}, {93, "RCtrl"}}));

} // namespace backlight
