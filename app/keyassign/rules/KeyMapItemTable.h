// The key assignment dialog's item table: the frame, pages 1 to 3 and, from
// position 126, the function catalogue of pages 4 to 7.
#pragma once

#include "app/skin/KeyItem.h"

#include <array>

constexpr int kKeyMapSlots = 224;
using KeyMapItems = std::array<KeyItem, kKeyMapSlots>;

// Position of the first catalogue item.
constexpr int kCatalogueStart = 126;

// Fills items (which must hold the KeyItem defaults) in table order: the
// frame and pages 1 to 3, then the catalogue for deviceType. Returns the
// number of positions written; the rest keep the defaults.
int FillKeyMapItems(KeyMapItems& items, int deviceType);

// Multiplies every rectangle, and the font size of text items and list rows,
// by scale, truncating toward zero.
void ScaleKeyMapItems(KeyMapItems& items, float scale);

// Position of the first item with id; -1 when no item carries it (a lookup
// of an absent id must not land on position 0, the Default button).
int KeyMapItemIndex(const KeyMapItems& items, int id);

// Whether an item with id is drawn and hit while page (1..7) is current.
bool IsOnKeyMapPage(int id, int page);

// Whether point lies on an item of page that is not text-only: there the
// window takes clicks, elsewhere it is dragged.
bool KeyMapPointOnHotItem(const KeyMapItems& items, int page, POINT point);

// The id the click handler acts on: the first item in table order with id
// 81..99 or of page whose rectangle holds point; -1 when none.
int KeyMapClickItem(const KeyMapItems& items, int page, POINT point);
