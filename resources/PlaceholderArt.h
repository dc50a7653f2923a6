// Stand-in art for the windows whose own art is not drawn yet: a dark panel
// of the window's size on its colour key, captioned with the window's role.
#pragma once

#include "resources/ResourceIds.h"

#include <QImage>
#include <QSize>

namespace resart {

// The picture's size: fixed per window, or for the windows that show the
// keyboard the main-window canvas of deviceType's family.
QSize PlaceholderSize(resids::Window window, int deviceType);

QImage RenderPlaceholder(const resids::BitmapUse& use, int deviceType);

} // namespace resart
