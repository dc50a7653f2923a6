// The main window's key state: the selected picture for keys without an
// assignment on the shown level, and the coloured bar under a key whose
// assignment is more than a single key.
#pragma once

#include "app/skin/KeyItem.h"

#include <optional>
#include <span>

class CAppData;

namespace mainrules {

// Mark colour of a KeyMode (0x00BBGGRR); none for unassigned and single keys
// and for any value outside the modes.
std::optional<COLORREF> ModeColor(int keyMode);

// Every key (Id >= 100) is selected exactly when it has no assignment on level.
void RefreshKeySelection(std::span<KeyItem> items, const CAppData& app, int level);

struct ModeMark {
    RECT rect;      // bitmap pixels; pen and brush of the colour fill it whole
    COLORREF color;
};

// The bar along the bottom of a key, about 14 x 4 bitmap pixels, from the
// key's window rectangle at scale s.
RECT ModeMarkRect(const RECT& windowRect, float scale);

// The mark item shows on level, or none.
std::optional<ModeMark> ModeMarkFor(const KeyItem& item, const CAppData& app, int level, float scale);

} // namespace mainrules
