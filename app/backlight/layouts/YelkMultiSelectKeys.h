// The multi-key selection's keys of Yelk: the backlight keys' widths, with
// the five rows below the function row standing higher and shorter.
#pragma once

#include "app/backlight/layouts/YelkBacklightKeys.h"

namespace backlight {

inline constexpr auto kYelkMultiSelectKeys = WithBands(kYelkBacklightKeys, std::to_array<KeyBand>({
    {17, 31, 168, 209},
    {32, 46, 213, 253},
    {47, 60, 257, 297},
    {61, 74, 301, 342},
    {75, 84, 346, 389},
}));

} // namespace backlight
