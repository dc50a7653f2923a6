// COLORREF (0x00BBGGRR) to and from Qt colours.
#pragma once

#include "platform/base/Geometry.h"

#include <QColor>

inline QColor ToQColor(COLORREF c)
{
    // The macros take each byte from the 0x00BBGGRR layout; QColor wants red, green, blue in that
    // order.
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

inline QRgb ToQRgb(COLORREF c)
{
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

inline COLORREF FromQColor(const QColor& c)
{
    // RGB takes three channels, so alpha is dropped.
    return RGB(c.red(), c.green(), c.blue());
}
