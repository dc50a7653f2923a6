/*
 * Gives the four 2-pixel strips that outline a key and turns light-table triples into colours. The
 * selection frame alone maps pure red to (255, 1, 0).
 */
#include "app/backlight/rules/KeyFrames.h"

namespace backlightrules {

namespace {

constexpr int kFrameWidth = 2;

} // namespace

std::array<RECT, 4> FrameStrips(const RECT& key)
{
    constexpr int w = kFrameWidth;
    // The left and right strips run the full framed height, covering the corners. The top and
    // bottom strips span only the key's width, so no corner is covered twice. For key
    // {10,10,20,20} the left strip is {8,8,10,22} and the top strip is {10,8,20,10}.
    return {{
        {key.left - w, key.top - w, key.left, key.bottom + w},
        {key.right, key.top - w, key.right + w, key.bottom + w},
        {key.left, key.top - w, key.right, key.top},
        {key.left, key.bottom, key.right, key.bottom + w},
    }};
}

COLORREF LightColour(const std::array<int, 3>& rgb) { return RGB(rgb[0] & 0xFF, rgb[1] & 0xFF, rgb[2] & 0xFF); }

COLORREF SelectionFrameColour(const std::array<int, 3>& rgb)
{
    const COLORREF colour = LightColour(rgb);
    return colour == RGB(255, 0, 0) ? RGB(255, 1, 0) : colour;
}

} // namespace backlightrules
