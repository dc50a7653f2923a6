// Which picture of the art an item shows, and where the copy of it goes in
// the memory picture that is stretched onto the window once.
#pragma once

#include "app/skin/KeyItem.h"

namespace skinrules {

enum class ItemPicture {
    Background, // nothing copied over the background
    Hover,
    Selected,
};

// The hover picture wins over the selected one; text items take neither.
// Empty slots (Id -1) show nothing whatever their other fields hold.
ItemPicture PictureFor(const KeyItem& item, POINT mouse);

// A window-pixel rectangle back in bitmap pixels, the way the copies are cut:
// x trunc(left/s), y trunc(top/s), width trunc((right-left)/s), height
// trunc((bottom-top)/s). Returned as left, top, left + width, top + height.
RECT BitmapRect(const RECT& windowRect, float scale);

} // namespace skinrules
