// The backlight keys of Yelk: 84 keys in six rows on the small canvas.
// The multi-key selection does NOT share this table: below the function row
// its rows stand higher (tops 168, 213, 257, 301, 346) and its keys are
// shorter (bottoms 209, 253, 297, 342, 389); the function row is the same.
#pragma once

#include "app/keyboards/KeyLabels84.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

namespace backlight {

inline constexpr auto kYelkBacklightKeys = WithTips(MakeKeys(kKeyLabels84, RectsFromRuns<84>(std::to_array<KeyRun>({
    // top 123, bottom 168
    KeyRun{1, 5, 85, 40, 44, 123, 168},
    KeyRun{6, 9, 305, 39, 43, 123, 168},
    KeyRun{10, 11, 477, 40, 44, 123, 168},
    KeyRun{12, 14, 565, 39, 43, 123, 168},
    KeyRun{15, 16, 694, 40, 44, 123, 168},
    // top 170, bottom 213
    KeyRun{17, 21, 85, 40, 44, 170, 213},
    KeyRun{22, 25, 305, 39, 43, 170, 213},
    KeyRun{26, 27, 477, 40, 44, 170, 213},
    KeyRun{28, 29, 565, 39, 43, 170, 213},
    OneKey(30, 651, 734, 170, 213),
    OneKey(31, 738, 778, 170, 213),
    // top 215, bottom 257
    OneKey(32, 85, 149, 215, 257),
    KeyRun{33, 34, 153, 40, 44, 215, 257},
    KeyRun{35, 39, 241, 39, 43, 215, 257},
    KeyRun{40, 43, 456, 40, 44, 215, 257},
    OneKey(44, 632, 671, 215, 257),
    OneKey(45, 675, 734, 215, 257),
    OneKey(46, 738, 778, 215, 257),
    // top 259, bottom 301
    OneKey(47, 85, 165, 259, 301),
    KeyRun{48, 49, 169, 39, 43, 259, 301},
    KeyRun{50, 53, 255, 40, 44, 259, 301},
    KeyRun{54, 58, 431, 39, 43, 259, 301},
    OneKey(59, 646, 734, 259, 301),
    OneKey(60, 738, 778, 259, 301),
    // top 303, bottom 346
    OneKey(61, 85, 185, 303, 346),
    KeyRun{62, 65, 189, 40, 44, 303, 346},
    KeyRun{66, 70, 365, 39, 43, 303, 346},
    OneKey(71, 580, 620, 303, 346),
    OneKey(72, 624, 690, 303, 346),
    KeyRun{73, 74, 694, 40, 44, 303, 346},
    // top 348, bottom 391
    KeyRun{75, 77, 85, 52, 56, 348, 391},
    OneKey(78, 253, 514, 348, 391),
    KeyRun{79, 84, 518, 40, 44, 348, 391},
}))), kTips84);

} // namespace backlight
