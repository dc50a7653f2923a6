// Layer and program-page stepping of the main window. The Selected flags of
// the layer and page controls are the window's record of the shown layer:
// each step reads the layer back from them, moves them, and computes the
// level shown and edited.
#pragma once

#include "app/skin/KeyItem.h"

#include <span>

class CAppData;

namespace mainrules {

enum class LayerScheme {
    None,       // no stepping
    FullThree,  // full canvas: the layer button steps, layer tabs 0-2, page tabs 1-3
    FullTwo,    // full canvas: the layer button selected for layer 1, layer tabs 0-1, page tabs 1-3
    Mipo,       // as FullTwo, without program pages
    Compact,    // one icon and one tab per layer, page tabs 1-3
};

LayerScheme LayerSchemeFor(int deviceType);

struct ShownLevel {
    int ProgramPage = 0;  // 0..2
    int CurrentLevel = 0; // page * layers + layer; 0 or 1 on Mipo
};

// The layer the controls show, 0..2; -1 when none is marked or the scheme
// has no layers.
int SelectedLayer(int deviceType, std::span<const KeyItem> items);
// The level of layer on page; -1 when the scheme has none.
int LevelFor(int deviceType, int page, int layer);

// Each step returns whether the window repaints. A control id missing from
// the layout is left alone.

// mainids::kNextPageButton: the next program page, keeping the layer.
bool StepProgramPage(int deviceType, ShownLevel& shown, std::span<KeyItem> items);
// The layer button of the full canvas (mainids::kLayerButton), which is the
// layer 2 icon of the compact canvas (mainids::kLayer2Icon).
bool StepLayerButton(int deviceType, ShownLevel& shown, std::span<KeyItem> items);
// The layer 0 and layer 1 icons of the compact canvas: show that layer. Nothing
// happens, not even a repaint, when the icon is already selected or the
// canvas is not compact.
bool ShowCompactLayer(int deviceType, int iconId, ShownLevel& shown, std::span<KeyItem> items);

// The same on CAppData's DeviceType, ProgramPage and CurrentLevel.
bool StepProgramPage(CAppData& app, std::span<KeyItem> items);
bool StepLayerButton(CAppData& app, std::span<KeyItem> items);
bool ShowCompactLayer(CAppData& app, int iconId, std::span<KeyItem> items);

} // namespace mainrules
