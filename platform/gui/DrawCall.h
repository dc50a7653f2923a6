// One drawing call of a paint with everything that decides its pixels, so
// that a paint can tell it apart from the call the last paint made at the
// same place in its order, and draw it again later (CDC::Perform).
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/gui/CFont.h"

#include <QRect>

#include <optional>
#include <string>
#include <vector>

struct DrawCall {
    enum class Kind { Text, Fill, Rectangle };
    Kind kind = Kind::Fill;
    // The rectangle the call was given.
    QRect area;
    // Text: what, how, in which font (none selected: the default one) and
    // colours.
    std::wstring text;
    UINT format = 0;
    std::optional<CFont> font;
    COLORREF textColour = 0;
    COLORREF bkColour = 0;
    int bkMode = 0;
    // Fill: the colour; Rectangle: the inside, the outline and its width.
    COLORREF fill = 0;
    COLORREF outline = 0;
    int penWidth = 1;
    // The DC's clip when the call was made.
    std::vector<QRect> clip;

    // Found by drawing it, and the same for every call that draws the same:
    // the pixels it may have changed and what it returned.
    QRect bounds;
    int result = 0;

    bool DrawsTheSameAs(const DrawCall& other) const
    {
        if (kind != other.kind || area != other.area || clip != other.clip)
            return false;
        switch (kind) {
        case Kind::Text:
            return format == other.format && textColour == other.textColour && bkMode == other.bkMode &&
                   (bkMode == TRANSPARENT || bkColour == other.bkColour) && font.has_value() == other.font.has_value() &&
                   (!font || (font->PixelHeight() == other.font->PixelHeight() && font->Font() == other.font->Font())) &&
                   text == other.text;
        case Kind::Fill:
            return fill == other.fill;
        case Kind::Rectangle:
            return fill == other.fill && outline == other.outline && penWidth == other.penWidth;
        }
        return false;
    }
};
