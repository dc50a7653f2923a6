// The visible part of a window whose art marks holes with a colour key, at
// the size the window shows that art.
#pragma once

#include <QBitmap>
#include <QImage>
#include <QSize>

// Pixels set in the result are shown. At the art's own size the holes are
// exactly the key's pixels. Stretched, a window pixel is cut away as well
// when a smoothed stretch of the art may take in any key pixel for it, so no
// blend of the key colour shows at the edges of the holes.
QBitmap ColourKeyShape(const QImage& art, QRgb key, QSize window);
