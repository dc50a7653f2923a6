// The backlight keys of Vask, Ublo and Lusk: Tullo's first 87 keys, 98 px
// further right (the 87-key board has no number pad).
// The multi-key selection shares this table: its rectangles are the same key
// for key.
#pragma once

#include "app/backlight/layouts/TulloBacklightKeys.h"

namespace backlight {

inline constexpr auto kVaskBacklightKeys = ShiftedKeys(FirstRows<87>(kTulloBacklightKeys), 98, 0);

} // namespace backlight
