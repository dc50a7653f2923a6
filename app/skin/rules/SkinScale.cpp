/*
 * Single-precision scaling for the main window and windows like it. CentredPlacement sizes the
 * window and centres it on the screen. ScaleItems scales each slot's rectangle edge by edge and,
 * for text items, its font size with one extra pixel.
 */
#include "app/skin/rules/SkinScale.h"

#include <algorithm>

namespace skinrules {

namespace {

int ClampFont(int size)
{
    return std::clamp(size, 0, kLargestFont);
}

} // namespace

WindowPlacement CentredPlacement(int bitmapWidth, int bitmapHeight, int screenWidth, int screenHeight,
                                 float scale)
{
    const float w = static_cast<float>(bitmapWidth) * scale;
    const float h = static_cast<float>(bitmapHeight) * scale;
    WindowPlacement p;
    p.width = static_cast<int>(w);
    p.height = static_cast<int>(h);
    // Centring uses the unrounded scaled size. For example, a 1000-pixel bitmap at 1.5 on a
    // 1920-pixel screen gives a width of 1500 and a left of 210.
    p.left = static_cast<int>((static_cast<float>(screenWidth) - w) / 2.0f);
    p.top = static_cast<int>((static_cast<float>(screenHeight) - h) / 2.0f);
    return p;
}

int ScaledTextFontSize(int fontSize, float scale)
{
    // The added 1 turns 13 at scale 1.5 into 20 (19.5 + 1, truncated). Clamping keeps the result
    // within the font heights 0..49, and a negative product becomes 0.
    return ClampFont(static_cast<int>(static_cast<float>(fontSize) * scale + 1.0f));
}

RECT ScaleRect(const RECT& rect, float scale)
{
    auto s = [scale](int v) { return static_cast<int>(static_cast<float>(v) * scale); };
    return {s(rect.left), s(rect.top), s(rect.right), s(rect.bottom)};
}

void ScaleItems(std::span<KeyItem> items, float scale)
{
    for (KeyItem& item : items) {
        if (item.TextOnly)
            item.FontSize = ScaledTextFontSize(item.FontSize, scale);
        item.Rect = ScaleRect(item.Rect, scale);
    }
}

} // namespace skinrules
