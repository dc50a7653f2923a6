// Key names of the 108-key layout (Tullo, Ravo, Plenk, Nerva), by key number
// from 1: the same text in both languages.
#pragma once

#include "app/skin/layouts/LayoutRows.h"

#include <array>

inline constexpr auto kKeyLabels108 = std::to_array<const char*>({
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
    "LMenu", // 73
    "Ctrl", // 74
    "PrtScreen", // 75
    "ScrollLock", // 76
    "Pause", // 77
    "Insert", // 78
    "Home", // 79
    "PgUp", // 80
    "Delete", // 81
    "End", // 82
    "PgDown", // 83
    "Up", // 84
    "Left", // 85
    "Down", // 86
    "Right", // 87
    "PlayPause", // 88
    "PreviousTrack", // 89
    "NextTrack", // 90
    "Stop", // 91
    "NumLock", // 92
    "KP/", // 93
    "KP*", // 94
    "KP-", // 95
    "KP7", // 96
    "KP8", // 97
    "KP9", // 98
    "KP+", // 99
    "KP4", // 100
    "KP5", // 101
    "KP6", // 102
    "KP1", // 103
    "KP2", // 104
    "KP3", // 105
    "KP0", // 106
    "KP.", // 107
    "KPEnter", // 108
});

// The tips of the 108-key names that say which side a key is on or what it
// is; Quor's keys 1-87 and Vask's keys have them too.
inline constexpr auto kTips108 = std::to_array<KeyTip>({
    {68, "LWin"}, {69, "LAlt"}, {71, "RAlt"}, {72, "RWin"}, {73, "RightApp"}, {74, "RCtrl"}, {75, "PrintScreen"},
});
