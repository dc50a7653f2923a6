// Key names of Oska's 85 keys: the 84-key names with the space bar in two
// halves (keys 78 and 79).
#pragma once

#include "app/keyboards/KeyLabels84.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

inline constexpr auto kOskaKeyLabels =
    JoinRows(FirstRows<78>(kKeyLabels84), std::to_array<const char*>({"Space"}), RowRange<79, 84>(kKeyLabels84));

inline constexpr auto kOskaKeyTips =
    std::to_array<KeyTip>({{76, "LWin"}, {77, "LAlt"}, {80, "RAlt"}, {82, "RCtrl"}});
