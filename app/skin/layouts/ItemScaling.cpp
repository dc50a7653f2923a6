/*
 * Scales dialog items by a float scale. Each product is taken in double, clamped to plus or minus
 * one billion and truncated toward zero, and only text items have their font size scaled.
 */
#include "app/skin/layouts/ItemScaling.h"

#include <cmath>

int ScaledLength(double value, float scale)
{
    constexpr double kLimit = 1e9;
    const double product = value * static_cast<double>(scale);
    // A NaN scale gives a NaN product, and casting that to int would be undefined.
    if (std::isnan(product))
        return 0;
    if (product > kLimit)
        return static_cast<int>(kLimit);
    if (product < -kLimit)
        return static_cast<int>(-kLimit);
    return static_cast<int>(product);
}

void ScaleDialogItems(std::span<KeyItem> items, float scale)
{
    for (KeyItem& item : items) {
        // Only text items use FontSize; for example, 13 at scale 1.5 gives 19.5, which truncates
        // to 19.
        if (item.TextOnly)
            item.FontSize = ScaledLength(item.FontSize, scale);
        const RECT& r = item.Rect;
        item.Rect = {ScaledLength(r.left, scale), ScaledLength(r.top, scale), ScaledLength(r.right, scale),
                     ScaledLength(r.bottom, scale)};
    }
}
