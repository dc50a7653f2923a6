// The backlight keys of Xuno: Yelk's 84 keys drawn on the enlarged canvas,
// rows 61 px high (not Yelk's rectangles scaled).
// The multi-key selection shares this table: its rectangles are the same key
// for key.
#pragma once

#include "app/backlight/layouts/YelkBacklightKeys.h"

namespace backlight {

inline constexpr auto kXunoBacklightKeys = WithTips(MakeKeys(kKeyLabels84, RectsFromRuns<84>(std::to_array<KeyRun>({
    // top 194, bottom 255
    KeyRun{1, 6, 131, 60, 64, 194, 255},
    KeyRun{7, 16, 515, 61, 65, 194, 255},
    // top 259, bottom 320
    KeyRun{17, 22, 131, 60, 64, 259, 320},
    KeyRun{23, 29, 515, 61, 65, 259, 320},
    OneKey(30, 970, 1096, 259, 320),
    OneKey(31, 1100, 1161, 259, 320),
    // top 324, bottom 385
    OneKey(32, 131, 226, 324, 385),
    KeyRun{33, 37, 230, 60, 64, 324, 385},
    KeyRun{38, 44, 550, 61, 65, 324, 385},
    OneKey(45, 1005, 1096, 324, 385),
    OneKey(46, 1100, 1161, 324, 385),
    // top 389, bottom 450
    OneKey(47, 131, 241, 389, 450),
    KeyRun{48, 49, 245, 60, 64, 389, 450},
    KeyRun{50, 52, 373, 61, 65, 389, 450},
    KeyRun{53, 54, 568, 60, 64, 389, 450},
    KeyRun{55, 58, 696, 61, 65, 389, 450},
    OneKey(59, 956, 1096, 389, 450),
    OneKey(60, 1100, 1161, 389, 450),
    // top 454, bottom 515
    OneKey(61, 131, 273, 454, 515),
    KeyRun{62, 63, 277, 60, 64, 454, 515},
    KeyRun{64, 68, 405, 61, 65, 454, 515},
    KeyRun{69, 71, 730, 60, 64, 454, 515},
    OneKey(72, 922, 1032, 454, 515),
    OneKey(73, 1036, 1096, 454, 515),
    OneKey(74, 1100, 1161, 454, 515),
    // top 519, bottom 580
    KeyRun{75, 77, 131, 77, 81, 519, 580},
    OneKey(78, 374, 774, 519, 580),
    KeyRun{79, 81, 778, 60, 64, 519, 580},
    KeyRun{82, 84, 970, 61, 65, 519, 580},
}))), kTips84);

} // namespace backlight
