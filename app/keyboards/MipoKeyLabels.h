// Key names of Mipo's 103 keys: keys 1-72 as on the 108-key layout; from 73
// on the numbering is Mipo's own, the navigation block and keypad in rows.
#pragma once

#include "app/keyboards/KeyLabels108.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

inline constexpr auto kMipoKeyLabels = JoinRows(FirstRows<72>(kKeyLabels108), std::to_array<const char*>({
    "Ctrl",
    "Up", "Left", "Down", "Right",
    "Insert", "Home", "PgUp", "PrtScreen",
    "Delete", "End", "PgDown", "ScrollLock",
    "NumLock", "KP/", "KP*", "Pause",
    "KP7", "KP8", "KP9", "KP-",
    "KP4", "KP5", "KP6", "KP+",
    "KP1", "KP2", "KP3",
    "KP0", "KP.", "KPEnter",
}));

inline constexpr auto kMipoKeyTips = std::to_array<KeyTip>(
    {{68, "LWin"}, {69, "LAlt"}, {71, "RAlt"}, {72, "RWin"}, {73, "RCtrl"}, {81, "PrintScreen"}});
