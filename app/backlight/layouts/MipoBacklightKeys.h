// The backlight keys of Mipo: 103 keys on the large canvas, the right-hand
// block in rows of its own and the arrow keys lower than the rows beside them.
// The multi-key selection does NOT share this table: its picture stands 43 px
// lower, and in its number row keys 22-27 end, and 23-27 also start, 1 px
// further left.
#pragma once

#include "app/keyboards/MipoKeyLabels.h"
#include "app/skin/layouts/LayoutRows.h"

#include <array>

namespace backlight {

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
}))), kMipoKeyTips);

} // namespace backlight
