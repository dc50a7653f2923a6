// A solid pen of one pixel or more, for outlines of rectangles.
#pragma once

#include "platform/base/WinTypes.h"

class CPen {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
    BOOL CreatePen(int style, int width, COLORREF colour)
    {
        style_ = style;
        // Widths below 1, including 0 and negatives, become 1, so an outline is at least one pixel
        // wide.
        width_ = width < 1 ? 1 : width;
        colour_ = colour;
        valid_ = true;
        return TRUE;
    }
    // A default-constructed pen counts as null until CreatePen runs; style_ is stored but no
    // member here reads it.
    bool IsNull() const { return !valid_; }
    int Width() const { return width_; }
    COLORREF Colour() const { return colour_; }

private:
    int style_ = PS_SOLID;
    int width_ = 1;
    COLORREF colour_ = 0;
    bool valid_ = false;
};
