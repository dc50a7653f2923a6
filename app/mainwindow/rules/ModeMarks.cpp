/*
 * Colours keys by their assignment mode on the shown level. The mode is read through ModeAt, so a
 * key number outside the tables reads as unassigned. A mark's rectangle is the key's window
 * rectangle divided back by the scale into bitmap pixels, centred and 14 pixels wide.
 */
#include "app/mainwindow/rules/ModeMarks.h"

#include "app/data/CAppData.h"
#include "app/mainwindow/rules/KeyLevelData.h"

namespace mainrules {

namespace {

// Indexed by KeyMode; 0 and 1 are never drawn.
constexpr COLORREF kModeColors[9] = {
    0x000000, // none
    0x000000, // single key
    0x00FFFF, // combination
    0x00FF00, // macro
    0x008080, // emulated typing
    0xFF00FF, // multimedia
    0xFF0A0A, // mouse
    0xFFFF00, // keyboard function
    0x0000FF, // power
};

constexpr int kMarkWidth = 14;
constexpr int kMarkHeight = 4;

int Unscale(int v, float scale)
{
    return static_cast<int>(static_cast<float>(v) / scale);
}

} // namespace

std::optional<COLORREF> ModeColor(int keyMode)
{
    // IsMarkedMode admits only the modes from combination to power, the rows the table colours.
    if (!IsMarkedMode(keyMode))
        return std::nullopt;
    return kModeColors[keyMode];
}

void RefreshKeySelection(std::span<KeyItem> items, const CAppData& app, int level)
{
    for (KeyItem& item : items) {
        // Items below 100 are buttons and keep their flag. A key whose number falls outside the
        // tables reads as unassigned and is selected.
        if (item.Id >= 100)
            item.Selected = ModeAt(app, item.KeyNumber, level) == KEYMODE_NONE;
    }
}

RECT ModeMarkRect(const RECT& windowRect, float scale)
{
    const int w = Unscale(windowRect.right - windowRect.left, scale);
    // Example: a key 40 pixels wide at scale 1 has a margin of 13, so the mark spans 13..27. At
    // scale 2, a window width of 28 becomes 14 with a margin of 0.
    const int margin = (w - kMarkWidth) / 2;
    const int b = Unscale(windowRect.bottom, scale);
    return {Unscale(windowRect.left, scale) + margin, b - kMarkHeight, Unscale(windowRect.right, scale) - margin, b};
}

std::optional<ModeMark> ModeMarkFor(const KeyItem& item, const CAppData& app, int level, float scale)
{
    // A scale that is zero, negative or NaN fails the test, so Unscale never divides by it.
    if (item.Id <= 0 || item.KeyNumber <= 0 || !(scale > 0.0f))
        return std::nullopt;
    const std::optional<COLORREF> color = ModeColor(ModeAt(app, item.KeyNumber, level));
    if (!color)
        return std::nullopt;
    return ModeMark{ModeMarkRect(item.Rect, scale), *color};
}

} // namespace mainrules
