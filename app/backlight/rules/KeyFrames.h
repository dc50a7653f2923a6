// The frame a backlight dialog draws around each key in the key's colour:
// 2 window pixels wide just outside the key's rectangle at every scale.
#pragma once

#include "platform/base/Geometry.h"

#include <array>

namespace backlightrules {

// The left, right, top and bottom strips of the frame around key, each
// holding its left and top edges, not its right and bottom ones.
std::array<RECT, 4> FrameStrips(const RECT& key);

// A light table entry (red, green, blue) as a colour: the low byte of each.
COLORREF LightColour(const std::array<int, 3>& rgb);

// The multi-key selection draws pure red (255, 0, 0) as (255, 1, 0); every
// other colour as it is.
COLORREF SelectionFrameColour(const std::array<int, 3>& rgb);

} // namespace backlightrules
