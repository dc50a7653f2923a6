/*
 * Chooses each item's picture from the mouse position and the selection, and maps a window-pixel
 * rectangle back to bitmap pixels by dividing by the scale.
 */
#include "app/skin/rules/SkinPaint.h"

namespace skinrules {

ItemPicture PictureFor(const KeyItem& item, POINT mouse)
{
    if (item.Id <= 0 || item.TextOnly)
        return ItemPicture::Background;
    if (item.Rect.Contains(mouse))
        return ItemPicture::Hover;
    if (item.Selected)
        return ItemPicture::Selected;
    return ItemPicture::Background;
}

RECT BitmapRect(const RECT& windowRect, float scale)
{
    // A zero, negative or NaN scale returns the rectangle unchanged instead of dividing by it.
    if (!(scale > 0.0f))
        return windowRect;
    // For example, at scale 1.5 a left edge of 10 becomes 6 (6.67 truncated).
    auto d = [scale](int v) { return static_cast<int>(static_cast<float>(v) / scale); };
    const int x = d(windowRect.left);
    const int y = d(windowRect.top);
    return {x, y, x + d(windowRect.right - windowRect.left), y + d(windowRect.bottom - windowRect.top)};
}

} // namespace skinrules
