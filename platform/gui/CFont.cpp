/*
 * Builds a fresh default QFont and sets a pixel size only for positive heights; negative heights
 * count as 0.
 */
#include "platform/gui/CFont.h"

void CFont::CreatePixelFont(int pixelHeight)
{
    font_ = QFont();
    pixelHeight_ = pixelHeight > 0 ? pixelHeight : 0;
    if (pixelHeight_ > 0)
        font_.setPixelSize(pixelHeight_);
}
