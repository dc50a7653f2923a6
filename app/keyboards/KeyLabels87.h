// Key names of the 87-key layout (Vask, Ublo, Lusk): the first 87 keys of the
// 108-key layout, with the same numbering and names.
#pragma once

#include "app/keyboards/KeyLabels108.h"
#include "app/skin/layouts/LayoutRows.h"

inline constexpr auto kKeyLabels87 = FirstRows<87>(kKeyLabels108);
