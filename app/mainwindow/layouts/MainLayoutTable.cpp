/*
 * Fills a family's item slots from its spec, and scales the InfoPanel's rectangle and font index.
 */
#include "app/mainwindow/layouts/MainLayoutTable.h"

#include "app/skin/layouts/ItemScaling.h"

int FillMainLayout(const MainLayoutSpec& spec, int deviceType, MainItems& items)
{
    return FillLayout(spec.layout, deviceType, items);
}

RECT InfoPanelRect(const RECT& constants, float scale)
{
    // At a scale where each scaled constant equals itself, {47, 506, 1003, 653} becomes {47, 507,
    // 1003, 654}.
    return {ScaledLength(constants.left, scale), ScaledLength(constants.top, scale) + 1,
            ScaledLength(constants.right, scale), ScaledLength(constants.bottom, scale) + 1};
}

int InfoPanelFontIndex(int fontConstant, float scale)
{
    const int index = ScaledLength(fontConstant, scale);
    // A negative result gives font 0, and anything above kLargestFontIndex gives that index.
    if (index < 0)
        return 0;
    return index > kLargestFontIndex ? kLargestFontIndex : index;
}
