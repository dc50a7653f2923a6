// The multi-key selection's keys of Mipo: the backlight picture 43 px lower,
// with the number row's right end (keys 22-27) 1 px further left.
#pragma once

#include "app/backlight/layouts/MipoBacklightKeys.h"

namespace backlight {

inline constexpr auto kMipoNumberRowEnd = MakeKeys(RowRange<22, 27>(kMipoKeyLabels), std::to_array<RECT>({
    {539, 193, 580, 237}, // 22 8
    {584, 193, 626, 237}, // 23 9
    {630, 193, 672, 237}, // 24 0
    {676, 193, 718, 237}, // 25 -
    {722, 193, 764, 237}, // 26 +
    {768, 193, 858, 237}, // 27 BackSpace
}));

inline constexpr auto kMipoMultiSelectKeys = WithRows(ShiftedKeys(kMipoBacklightKeys, 0, 43), 22, kMipoNumberRowEnd);

} // namespace backlight
