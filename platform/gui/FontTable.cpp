/*
 * Creates each entry as a pixel font of its index's height.
 */
#include "platform/gui/FontTable.h"

void FontTable::Create()
{
    for (int n = 0; n < kCount; ++n)
        fonts_[static_cast<std::size_t>(n)].CreatePixelFont(n);
}
