// Vask's 87 keys on the rapid trigger page: Tullo's first 87, names and
// tips included, 98 pixels further right.
#pragma once

#include "app/trigger/layouts/TulloKeys.h"

inline constexpr auto kVaskTriggerKeys = ShiftedKeys(FirstRows<87>(kTulloTriggerKeys), 98, 0);
