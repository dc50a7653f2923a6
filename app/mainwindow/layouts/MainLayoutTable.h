// The main window's layouts as data: each family is a table of item rows in
// fill order, and one routine fills the 149 item slots from it.
#pragma once

#include "app/mainwindow/layouts/LayoutRows.h"

#include <array>
#include <span>

constexpr int kMainWindowSlots = 149;
using MainItems = std::array<KeyItem, kMainWindowSlots>;

// A non-key item. Whether it is a text item, and its texts, format and
// colours, come from the layout's text table by id.
struct ItemRow {
    int id;
    RECT rect;
    Show show = Show::Always;
};

// A key. Key numbers run 1..N in row order; a row with a null label is a
// slot the layout leaves at the defaults without using a key number.
struct KeyRow {
    const char* label; // UTF-8, the same in both languages
    RECT rect;
};

// What a text item is apart from its rectangle. Texts are UTF-8.
struct TextStyle {
    int id;
    const char* zh;
    const char* en;
    unsigned format = DT_CENTER;
    COLORREF textColor = 0xC8C8C8;
    COLORREF selectedTextColor = 0xC8C8C8;
};

struct InitialSelection {
    int id;
    bool selected;
};

struct MainLayoutSpec {
    std::span<const ItemRow> head;           // before the keys
    std::span<const KeyRow> keys;
    std::span<const ItemRow> tail;           // after the keys
    std::span<const TextStyle> texts;        // the layout's own text items (tabs, rapid-trigger caption);
                                             // captions and legend come from CommonMainTexts()
    std::span<const InitialSelection> selection;
    MissingSlot missing = MissingSlot::Shift;
    int fontSize = 13;                       // of every text item, and F of the info panel
    RECT infoPanel;                          // constants L, T, R, B
    // Rectangles that items take on the "(S)" variants, where the toolbar
    // closes the gap of the missing backlight button.
    std::span<const ItemRow> sVariantMoves = {};
};

// The last of the application's 50 fonts.
inline constexpr int kLargestFontIndex = 49;

// The InfoPanel's client rectangle for a layout's constants (L, T, R, B) at
// scale: each product in double precision, truncated toward zero; top and
// bottom lie one pixel below the products.
RECT InfoPanelRect(const RECT& constants, float scale);

// Index into the application's 50 fonts for the InfoPanel: trunc(F·scale),
// held to the table so that large scales take the largest font.
int InfoPanelFontIndex(int fontConstant, float scale);

// Fills items (which must hold the KeyItem defaults) from spec for
// deviceType and applies the initial selection. Returns the number of keys.
int FillMainLayout(const MainLayoutSpec& spec, int deviceType, MainItems& items);
