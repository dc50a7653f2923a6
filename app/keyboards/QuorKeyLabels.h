// Key names of Quor's 104 keys: the 108-key names without the four media
// keys (88-91), so the keypad counts from 88. Its tips are the 108-key ones.
#pragma once

#include "app/keyboards/KeyLabels108.h"
#include "app/skin/layouts/LayoutRows.h"

inline constexpr auto kQuorKeyLabels = WithoutRows<88, 91>(kKeyLabels108);
