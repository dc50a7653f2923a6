// The backlight keys of Wemi: 99 keys on the large canvas; Up and the arrow
// row sit 8 px below the rows beside them.
// The multi-key selection shares this table: its rectangles are the same key
// for key.
#pragma once

#include "app/keyboards/WemiKeyLabels.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

namespace backlight {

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
}))), kWemiKeyTips);

} // namespace backlight
