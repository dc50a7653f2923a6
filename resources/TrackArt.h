// The key travel tracking page's art, drawn from the same tables the page
// fills its items from, with the gauge strip in its lit picture.
#pragma once

#include "platform/base/Geometry.h"
#include "resources/ArtKit.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace resart {

// The page's live items for deviceType, in slot order; empty for a type
// without the page.
std::vector<KeyArtItem> TrackPageItems(int deviceType);

// The gauge's strip at its full length, in canvas pixels.
RECT TrackGaugeStrip(int deviceType);

// The page's canvas: every item, the gauge and the 6-pixel sizing strips,
// rounded up to a multiple of 4; empty without the page.
QSize TrackCanvasSize(int deviceType);

// The page's background (the gauge's empty well), or with lit set its lit
// picture, which serves as hover and selected copy alike: keys in the
// selected look, the close box in the hover look, the gauge's well filled
// with the bar the page copies as far as the key is pressed.
QImage RenderTrackPage(int deviceType, bool lit);

} // namespace resart
