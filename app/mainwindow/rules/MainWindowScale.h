// How the main window fits itself to the screen: its scale factors and its
// info panel. Its size, place and items scale as every skinned window's do
// (app/skin/rules/SkinScale.h).
#pragma once

#include "app/mainwindow/layouts/MainLayoutTable.h"

namespace mainrules {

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

// The info panel's place and font come with the layouts.
using ::InfoPanelFontIndex;
using ::InfoPanelRect;

} // namespace mainrules
