// The progress dialog's art: background, hover copy and the bar picture.
#pragma once

#include "app/progress/ProgressItems.h"
#include "resources/ArtKit.h"
#include "resources/ResourceIds.h"

#include <QImage>
#include <QSize>

#include <array>

namespace resart {

QSize ProgressCanvasSize();

// face: Background, Hover or Bar.
QImage RenderProgress(resids::Face face);

} // namespace resart
