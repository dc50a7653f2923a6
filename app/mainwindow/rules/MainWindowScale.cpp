/*
 * Derives the window and dialog scale factors from the screen height, measured against 1440 pixels
 * for large-art models and 1080 for the rest.
 */
#include "app/mainwindow/rules/MainWindowScale.h"

namespace mainrules {

namespace {

// Upper bounds of the half steps a tall screen rounds up to.
constexpr float kHalfSteps[] = {1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f};

} // namespace

bool IsLargeArtModel(int deviceType)
{
    return (deviceType >= 75 && deviceType <= 78) || (deviceType >= 141 && deviceType <= 144);
}

ScaleFactors MainScaleFor(int deviceType, int screenHeight)
{
    ScaleFactors f;
    if (IsLargeArtModel(deviceType)) {
        // Example: a height of 1440 gives Scale 1 and DialogScale 1.5. A height of 600 gives 0.42,
        // raised to 0.5 with DialogScale 0.75.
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
        // Example: 1440 / 1080 = 1.33 rounds up to 1.5. A height of 6000 gives 5.56, which passes
        // every step and so stays exact.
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

} // namespace mainrules
