// The on-screen keyboard picker's item table: six window items and the 114
// keys of a full-size keyboard, the same for every model. A key item's
// key-number field holds the key's DeviceKeyCode.
#pragma once

#include "app/skin/KeyItem.h"

#include <array>

constexpr int kVirtualSlots = 120;
using VirtualItems = std::array<KeyItem, kVirtualSlots>;

// Fills all 120 positions of items, which must hold the KeyItem defaults.
void FillVirtualKeyboard(VirtualItems& items);

// ItemIds virtualids::kFirstKeyId to kLastKeyId are keys.
bool IsVirtualKeyId(int id);

// Index of the first key (ItemId kFirstKeyId or more) with code; 0 (the close box,
// never a key) when none.
int FindVirtualKey(const VirtualItems& items, int code);

// Index of the first item with ItemId > 0 whose rectangle holds point, text
// items included; -1 when none.
int VirtualHitItem(const VirtualItems& items, POINT point);
