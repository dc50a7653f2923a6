// Key names of Prill's 100 keys: Wemi's, with the space bar in two halves
// (keys 90 and 91).
#pragma once

#include "app/keyboards/WemiKeyLabels.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

inline constexpr auto kPrillKeyLabels =
    JoinRows(FirstRows<90>(kWemiKeyLabels), std::to_array<const char*>({"Space"}), RowRange<91, 99>(kWemiKeyLabels));

inline constexpr auto kPrillKeyTips =
    std::to_array<KeyTip>({{88, "LWin"}, {89, "LAlt"}, {92, "RAlt"}, {93, "RWin"}, {94, "RCtrl"}});
