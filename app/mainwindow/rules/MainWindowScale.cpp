#include "app/mainwindow/rules/MainWindowScale.h"

#include <algorithm>

namespace mainrules {

namespace {

// Upper bounds of the half steps a tall screen rounds up to.
constexpr float kHalfSteps[] = {1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f};

int ClampFont(int size)
{
    return std::clamp(size, 0, kLargestFont);
}

} // namespace

bool IsLargeArtModel(int deviceType)
{
    return (deviceType >= 75 && deviceType <= 78) || (deviceType >= 141 && deviceType <= 144);
}

ScaleFactors MainScaleFor(int deviceType, int screenHeight)
{
    ScaleFactors f;
    if (IsLargeArtModel(deviceType)) {
        f.Scale = static_cast<float>(screenHeight) / 1440.0f;
        if (f.Scale < 0.5f) {
            f.Scale = 0.5f;
            f.DialogScale = 0.75f;
        } else {
            f.DialogScale = 1.5f * f.Scale;
        }
        return f;
    }

    const float v = static_cast<float>(screenHeight) / 1080.0f;
    if (v < 0.5f) {
        f.Scale = 0.5f;
    } else if (v <= 1.0f) {
        f.Scale = v;
    } else {
        f.Scale = v;
        for (float step : kHalfSteps) {
            if (v <= step) {
                f.Scale = step;
                break;
            }
        }
    }
    f.DialogScale = f.Scale;
    return f;
}

WindowPlacement CentredPlacement(int bitmapWidth, int bitmapHeight, int screenWidth, int screenHeight,
                                 float scale)
{
    const float w = static_cast<float>(bitmapWidth) * scale;
    const float h = static_cast<float>(bitmapHeight) * scale;
    WindowPlacement p;
    p.width = static_cast<int>(w);
    p.height = static_cast<int>(h);
    p.left = static_cast<int>((static_cast<float>(screenWidth) - w) / 2.0f);
    p.top = static_cast<int>((static_cast<float>(screenHeight) - h) / 2.0f);
    return p;
}

int ScaledTextFontSize(int fontSize, float scale)
{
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

} // namespace mainrules
