// The on-screen keyboard picker's three pictures, drawn from its item table:
// the same keyboard for every model.
#pragma once

#include "resources/ArtKit.h"

#include <QImage>
#include <QSize>

namespace resart {

// Every item, the edit the picker places below the keys and the 6-pixel
// sizing strips, rounded up to a multiple of 4.
QSize VirtualKeyboardCanvasSize();

QImage RenderVirtualKeyboard(ItemState state);

} // namespace resart
