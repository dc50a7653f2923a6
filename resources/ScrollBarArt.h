// The skin of the key assignment dialog's two scroll bars: 9 columns by 3
// rows of square cells, cut as the bar cuts them.
#pragma once

#include <QImage>

namespace resart {

// The cell's side: the thickness the dialog gives its bars at scale 1.
int ScrollSkinCellSize();

QImage RenderScrollBarSkin();

} // namespace resart
