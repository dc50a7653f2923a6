// The backlight keys of Jarv and Hosk: Kemro's five upper rows and a bottom
// row of their own (no left Fn key, a wider space bar).
// The multi-key selection shares this table: its rectangles, names and tips
// are the same key for key.
#pragma once

#include "app/backlight/layouts/KemroBacklightKeys.h"
#include "app/keyboards/JarvKeyLabels.h"

namespace backlight {

inline constexpr auto kJarvBottomRow = MakeKeys(RowRange<73, 82>(kJarvKeyLabels), std::to_array<RECT>({
    {82, 346, 138, 389}, // 73 Ctrl
    {142, 346, 194, 389}, // 74 Win
    {198, 346, 250, 389}, // 75 Alt
    {254, 346, 516, 389}, // 76 Space
    {520, 346, 560, 389}, // 77 Alt
    {564, 346, 604, 389}, // 78 Fn
    {608, 346, 647, 389}, // 79 Ctrl
    {651, 346, 690, 389}, // 80 Left
    {694, 346, 733, 389}, // 81 Down
    {737, 346, 777, 389}, // 82 Right
}));

inline constexpr auto kJarvBacklightKeys =
    WithTips(JoinRows(FirstRows<72>(kKemroBacklightKeys), kJarvBottomRow), kJarvKeyTips);

} // namespace backlight
