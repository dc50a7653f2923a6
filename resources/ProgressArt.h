// The progress dialog's art: background, hover copy and the bar picture.
#pragma once

#include "app/data/ProgressItems.h"
#include "resources/ArtKit.h"
#include "resources/ResourceIds.h"

#include <QImage>
#include <QSize>

#include <array>

namespace resart {

// The strip of the bar picture the dialog copies, 27 pixels high from x 40,
// y 150; a full bar of the short operations is 300 pixels wide.
inline constexpr RECT kProgressBar{40, 150, 340, 177};

QSize ProgressCanvasSize();

// face: Background, Hover or Bar.
QImage RenderProgress(resids::Face face);

} // namespace resart
