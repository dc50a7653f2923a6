#include "app/mainwindow/layouts/MainLayoutTable.h"

#include <cmath>

int FillMainLayout(const MainLayoutSpec& spec, int deviceType, MainItems& items)
{
    return FillLayout(spec.layout, deviceType, items);
}

namespace {

// Truncation toward zero that stays defined for any scale the screen
// arithmetic may produce: NaN counts as 0, and results are held far inside
// int so that the one-pixel offsets cannot overflow.
int Trunc(double value)
{
    constexpr double kLimit = 1e9;
    if (std::isnan(value))
        return 0;
    if (value > kLimit)
        return static_cast<int>(kLimit);
    if (value < -kLimit)
        return static_cast<int>(-kLimit);
    return static_cast<int>(value);
}

int Scaled(int constant, float scale)
{
    return Trunc(static_cast<double>(constant) * static_cast<double>(scale));
}

} // namespace

RECT InfoPanelRect(const RECT& constants, float scale)
{
    return {Scaled(constants.left, scale), Scaled(constants.top, scale) + 1,
            Scaled(constants.right, scale), Scaled(constants.bottom, scale) + 1};
}

int InfoPanelFontIndex(int fontConstant, float scale)
{
    const int index = Scaled(fontConstant, scale);
    if (index < 0)
        return 0;
    return index > kLargestFontIndex ? kLargestFontIndex : index;
}
