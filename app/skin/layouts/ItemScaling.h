// How the dialogs bring their art's lengths to their scale: each product is
// taken in double precision and truncated toward zero, nothing added. (The
// main window and the windows drawn like it scale their items in single
// precision, app/skin/rules/SkinScale.h.)
#pragma once

#include "app/skin/KeyItem.h"

#include <span>

// The last of the application's 50 fonts, by pixel height.
inline constexpr int kLargestFontIndex = 49;

// value times scale, truncated toward zero. Defined for any scale the screen
// arithmetic may produce: NaN counts as 0, and results are held far inside
// int so that the one-pixel offsets added to them cannot overflow.
int ScaledLength(double value, float scale);

// Each rectangle edge, and each text item's font size, times scale.
void ScaleDialogItems(std::span<KeyItem> items, float scale);
