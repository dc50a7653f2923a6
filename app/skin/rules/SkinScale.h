// How a skinned window brings its art to its scale: its size and place on
// the screen, and the single-precision scaling of its items that the main
// window and the windows drawn like it use (the dialogs' double-precision
// one is ItemScaling.h).
#pragma once

#include "app/skin/KeyItem.h"
#include "app/skin/layouts/ItemScaling.h"

#include <span>

namespace skinrules {

// The application has fonts of heights 0..49; a size scaling pushes past
// that takes the largest.
inline constexpr int kLargestFont = kLargestFontIndex;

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

} // namespace skinrules
