// How the main window fits itself to the screen: its scale factors, its size
// and place, and the scaling of its items and info panel.
#pragma once

#include "app/mainwindow/KeyItem.h"
#include "app/mainwindow/layouts/MainLayoutTable.h"

#include <span>

namespace mainrules {

// The application has fonts of heights 0..49; a size scaling pushes past
// that takes the largest.
inline constexpr int kLargestFont = kLargestFontIndex;

// Xuno and Nerva are drawn at one and a half times the size of the others.
bool IsLargeArtModel(int deviceType);

struct ScaleFactors {
    float Scale = 1.0f;       // main window and the windows drawn like it
    float DialogScale = 1.0f; // progress, key assignment and the other dialogs
};

// The factors for a primary screen screenHeight pixels high. Up to 1080
// pixels the window shrinks continuously (never below 0.5); a taller screen
// takes the next half step up to 5, and beyond 5 the exact ratio.
ScaleFactors MainScaleFor(int deviceType, int screenHeight);

struct WindowPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Size of a background bitmap scaled by scale, centred on the screen.
WindowPlacement CentredPlacement(int bitmapWidth, int bitmapHeight, int screenWidth, int screenHeight,
                                 float scale);

// A text item's font after scaling: trunc(fontSize * scale + 1), at most the
// largest font.
int ScaledTextFontSize(int fontSize, float scale);
// Each edge trunc(value * scale).
RECT ScaleRect(const RECT& rect, float scale);
// Scales every slot once, as the window does after its layout filled them.
void ScaleItems(std::span<KeyItem> items, float scale);

// The info panel's place and font come with the layouts.
using ::InfoPanelFontIndex;
using ::InfoPanelRect;

} // namespace mainrules
