// The backlight keys of Tullo, Ravo and Plenk: 108 keys on the large canvas,
// with the names and tips the multi-key selection shows.
// The multi-key selection shares this table: its rectangles are the same key
// for key.
#pragma once

#include "app/keyboards/KeyLabels108.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

namespace backlight {

inline constexpr auto kTulloBacklightKeys = WithTips(MakeKeys(kKeyLabels108, RectsFromRuns<108>(std::to_array<KeyRun>({
    // top 105, bottom 150
    OneKey(1, 113, 157, 105, 150),
    KeyRun{2, 5, 205, 42, 46, 105, 150},
    KeyRun{6, 9, 411, 42, 46, 105, 150},
    KeyRun{10, 13, 617, 42, 46, 105, 150},
    KeyRun{75, 77, 810, 43, 47, 105, 150},
    KeyRun{88, 91, 956, 43, 47, 105, 150},
    // top 161, bottom 204
    KeyRun{14, 20, 113, 42, 46, 161, 204},
    KeyRun{21, 22, 435, 41, 45, 161, 204},
    KeyRun{23, 26, 525, 42, 46, 161, 204},
    OneKey(27, 709, 797, 161, 204),
    KeyRun{78, 80, 810, 43, 47, 161, 204},
    KeyRun{92, 95, 956, 43, 47, 161, 204},
    // top 208, bottom 251
    OneKey(28, 113, 180, 208, 251),
    KeyRun{29, 40, 184, 42, 46, 208, 251},
    OneKey(41, 736, 797, 208, 251),
    KeyRun{81, 83, 810, 43, 47, 208, 251},
    KeyRun{96, 98, 956, 43, 47, 208, 251},
    OneKey(99, 1097, 1140, 208, 298),
    // top 255, bottom 298
    OneKey(42, 113, 196, 255, 298),
    KeyRun{43, 53, 200, 42, 46, 255, 298},
    OneKey(54, 706, 797, 255, 298),
    KeyRun{100, 102, 956, 43, 47, 255, 298},
    // top 302, bottom 345
    OneKey(55, 113, 222, 302, 345),
    KeyRun{56, 65, 226, 42, 46, 302, 345},
    OneKey(66, 686, 797, 302, 345),
    OneKey(84, 857, 900, 302, 345),
    KeyRun{103, 105, 956, 43, 47, 302, 345},
    OneKey(108, 1097, 1140, 302, 392),
    // top 349, bottom 395
    KeyRun{67, 69, 113, 53, 57, 349, 395},
    OneKey(70, 284, 573, 349, 395),
    KeyRun{71, 74, 577, 52, 56, 349, 395},
    KeyRun{85, 87, 810, 43, 47, 349, 394},
    OneKey(106, 956, 1046, 349, 392),
    OneKey(107, 1050, 1093, 349, 392),
}))), kTips108);

} // namespace backlight
