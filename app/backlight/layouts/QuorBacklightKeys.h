// The backlight keys of Quor: Tullo's picture without the four media keys
// above the number pad, 2 px lower; the number pad takes the freed numbers
// 88-104.
// The multi-key selection shares this table: its rectangles are the same key
// for key.
#pragma once

#include "app/backlight/layouts/TulloBacklightKeys.h"

namespace backlight {

inline constexpr auto kQuorBacklightKeys = ShiftedKeys(WithoutRows<88, 91>(kTulloBacklightKeys), 0, 2);

} // namespace backlight
