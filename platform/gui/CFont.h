// A font chosen by character height in pixels, face left to the system.
#pragma once

#include "platform/base/WinTypes.h"

#include <QFont>

class CFont {
public:
    // Height 0 is the system's default height, as for the Windows font of
    // height 0.
    void CreatePixelFont(int pixelHeight);
    int PixelHeight() const { return pixelHeight_; }
    const QFont& Font() const { return font_; }

private:
    QFont font_;
    int pixelHeight_ = 0;
};
