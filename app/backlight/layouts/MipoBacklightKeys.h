// The backlight keys of Mipo: 103 keys on the large canvas, the right-hand
// block in rows of its own and the arrow keys lower than the rows beside them.
// The multi-key selection does NOT share this table: its picture stands 43 px
// lower, and in its number row keys 22-27 end, and 23-27 also start, 1 px
// further left.
#pragma once

#include "app/skin/layouts/LayoutRows.h"

#include <array>

namespace backlight {

inline constexpr auto kMipoKeyLabels = std::to_array<const char*>({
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
    "~", // 14
    "1", // 15
    "2", // 16
    "3", // 17
    "4", // 18
    "5", // 19
    "6", // 20
    "7", // 21
    "8", // 22
    "9", // 23
    "0", // 24
    "-", // 25
    "+", // 26
    "BackSpace", // 27
    "Tab", // 28
    "Q", // 29
    "W", // 30
    "E", // 31
    "R", // 32
    "T", // 33
    "Y", // 34
    "U", // 35
    "I", // 36
    "O", // 37
    "P", // 38
    "[", // 39
    "]", // 40
    "\\", // 41
    "Caps Lock", // 42
    "A", // 43
    "S", // 44
    "D", // 45
    "F", // 46
    "G", // 47
    "H", // 48
    "J", // 49
    "K", // 50
    "L", // 51
    ";", // 52
    "'", // 53
    "Enter", // 54
    "Shift", // 55
    "Z", // 56
    "X", // 57
    "C", // 58
    "V", // 59
    "B", // 60
    "N", // 61
    "M", // 62
    "<", // 63
    ">", // 64
    "?", // 65
    "Shift", // 66
    "Ctrl", // 67
    "Win", // 68
    "Alt", // 69
    "Space", // 70
    "Alt", // 71
    "Fn", // 72
    "Ctrl", // 73
    "Up", // 74
    "Left", // 75
    "Down", // 76
    "Right", // 77
    "Insert", // 78
    "Home", // 79
    "PgUp", // 80
    "PrtScreen", // 81
    "Delete", // 82
    "End", // 83
    "PgDown", // 84
    "ScrollLock", // 85
    "NumLock", // 86
    "KP/", // 87
    "KP*", // 88
    "Pause", // 89
    "KP7", // 90
    "KP8", // 91
    "KP9", // 92
    "KP-", // 93
    "KP4", // 94
    "KP5", // 95
    "KP6", // 96
    "KP+", // 97
    "KP1", // 98
    "KP2", // 99
    "KP3", // 100
    "KP0", // 101
    "KP.", // 102
    "KPEnter", // 103
});

inline constexpr auto kMipoBacklightKeys = WithTips(MakeKeys(kMipoKeyLabels, RectsFromRuns<103>(std::to_array<KeyRun>({
    // top 56, bottom 101
    OneKey(1, 172, 216, 56, 101),
    KeyRun{2, 5, 266, 42, 46, 56, 101},
    KeyRun{6, 9, 473, 42, 46, 56, 101},
    KeyRun{10, 13, 679, 42, 46, 56, 101},
    KeyRun{78, 81, 900, 42, 46, 56, 100},
    // top 104, bottom 148
    KeyRun{82, 85, 900, 42, 46, 104, 148},
    // top 150, bottom 194
    KeyRun{14, 20, 172, 42, 46, 150, 194},
    OneKey(21, 494, 535, 150, 194),
    KeyRun{22, 26, 539, 42, 46, 150, 194},
    OneKey(27, 769, 859, 150, 194),
    // top 152, bottom 195
    KeyRun{86, 89, 900, 42, 46, 152, 195},
    // top 198, bottom 241
    OneKey(28, 172, 240, 198, 241),
    KeyRun{29, 40, 244, 42, 46, 198, 241},
    OneKey(41, 796, 859, 198, 241),
    // top 199, bottom 242
    KeyRun{90, 93, 900, 42, 46, 199, 242},
    // top 245, bottom 288
    OneKey(42, 172, 258, 245, 288),
    KeyRun{43, 53, 262, 42, 46, 245, 288},
    OneKey(54, 768, 859, 245, 288),
    // top 246, bottom 289
    KeyRun{94, 97, 900, 42, 46, 246, 289},
    // top 292, bottom 335
    OneKey(55, 172, 280, 292, 335),
    KeyRun{56, 65, 284, 42, 46, 292, 335},
    OneKey(66, 744, 821, 292, 335),
    // top 293, bottom 336
    KeyRun{98, 100, 900, 42, 46, 293, 336},
    OneKey(103, 1038, 1080, 293, 383),
    // top 305, bottom 350
    OneKey(74, 839, 883, 305, 350),
    // top 339, bottom 384
    KeyRun{67, 69, 172, 53, 57, 339, 384},
    OneKey(70, 343, 637, 339, 384),
    KeyRun{71, 73, 641, 42, 46, 339, 384},
    // top 340, bottom 383
    KeyRun{101, 102, 946, 42, 46, 340, 383},
    // top 354, bottom 399
    KeyRun{75, 77, 793, 43, 47, 354, 399},
}))), std::to_array<KeyTip>({{68, "LWin"}, {69, "LAlt"}, {71, "RAlt"}, {72, "RWin"}, {73, "RCtrl"}, {81, "PrintScreen"}}));

} // namespace backlight
