// The backlight settings dialog's art, drawn from the layout tables the
// dialog fills its items from.
#pragma once

#include "resources/ArtKit.h"

#include <QImage>
#include <QSize>

namespace resart {

// The canvas of deviceType's key-layout group; empty above the last family.
QSize BacklightCanvasSize(int deviceType);

// The background, or with lit set the hover picture: the close box and the
// buttons lit, and the keys in their selected look for the multi-key
// selection, which loads the same picture for some groups (the settings
// dialog never copies a key's rectangle from it).
QImage RenderBacklight(int deviceType, bool lit);

} // namespace resart
