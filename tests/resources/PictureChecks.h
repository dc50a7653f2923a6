// Pixel checks the picture tests share.
#pragma once

#include "platform/base/Geometry.h"
#include "resources/BundleArt.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace resart {

// A picture as the bundle stores it.
inline QImage Load(int id)
{
    return RenderBitmap(id).convertToFormat(QImage::Format_RGB32);
}

// Pixels of a and b that differ outside every rectangle of allowed.
inline int DifferencesOutside(const QImage& a, const QImage& b, const std::vector<RECT>& allowed)
{
    std::vector<bool> inside(static_cast<std::size_t>(a.width() * a.height()));
    for (const RECT& r : allowed)
        for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, a.height()); ++y)
            for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, a.width()); ++x)
                inside[static_cast<std::size_t>(y * a.width() + x)] = true;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (rowA[x] != rowB[x] && !inside[static_cast<std::size_t>(y * a.width() + x)])
                ++count;
    }
    return count;
}

inline bool DiffersInside(const QImage& a, const QImage& b, const RECT& r)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return true;
    return false;
}

inline int KeyPixelsInside(const QImage& image, const RECT& r, QRgb key)
{
    int count = 0;
    for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, image.height()); ++y)
        for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, image.width()); ++x)
            count += image.pixel(x, y) == key ? 1 : 0;
    return count;
}

} // namespace resart
