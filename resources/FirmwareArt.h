// The firmware update dialog's art, drawn from the table its items are
// filled from: the same three pictures for every DeviceType.
#pragma once

#include "resources/ArtKit.h"
#include "resources/ResourceIds.h"

#include <QImage>
#include <QSize>

namespace resart {

// Every item and field with the 6-pixel sizing strips, rounded up to a
// multiple of 4.
QSize FirmwareCanvasSize();

// face: Background; Hover, every button lit; Selected, the background with
// the progress strip filled, the bar the dialog copies as the transfer goes.
QImage RenderFirmware(resids::Face face);

} // namespace resart
