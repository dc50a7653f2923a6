// A solid brush: a colour the DC fills with and edit controls paint their
// background in.
#pragma once

#include "platform/base/WinTypes.h"

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
    BOOL CreateSolidBrush(COLORREF colour)
    {
        colour_ = colour;
        valid_ = true;
        return TRUE;
    }
    bool IsNull() const { return !valid_; }
    COLORREF Colour() const { return colour_; }

private:
    COLORREF colour_ = 0;
    bool valid_ = false;
};

using HBRUSH = const CBrush*;
