// Pixel checks the picture tests share.
#pragma once

#include "platform/base/Geometry.h"
#include "resources/BundleArt.h"

#include <QImage>

#include <gtest/gtest.h>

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

// Inside the canvas and clear of the 6-pixel sizing strips along its right
// and bottom edges.
inline bool InsideCanvas(const RECT& r, QSize canvas)
{
    constexpr int kSizingStrip = 6;
    return r.left >= 0 && r.top >= 0 && r.right + kSizingStrip <= canvas.width() &&
           r.bottom + kSizingStrip <= canvas.height();
}

// A window's background and its lit copy: both the canvas's size, the
// corners in the colour key.
inline void ExpectCanvasPair(const QImage& background, const QImage& lit, QSize canvas, QRgb key)
{
    ASSERT_EQ(background.size(), canvas);
    ASSERT_EQ(lit.size(), canvas);
    EXPECT_EQ(background.pixel(0, 0), key) << "the corners are transparent";
}

// Every item of a window's art ({id, rect, textOnly}) inside the canvas and
// free of the colour key; every item a click reaches has a lit look. Returns
// the rectangles of those, the places where the lit copy may differ.
template <class ArtItem>
std::vector<RECT> CheckArtItems(const QImage& background, const QImage& lit, const std::vector<ArtItem>& items,
                                QRgb key)
{
    std::vector<RECT> hot;
    for (const ArtItem& item : items) {
        EXPECT_TRUE(InsideCanvas(item.rect, background.size())) << item.id;
        EXPECT_EQ(KeyPixelsInside(background, item.rect, key), 0) << item.id;
        if (item.textOnly)
            continue;
        hot.push_back(item.rect);
        EXPECT_TRUE(DiffersInside(background, lit, item.rect)) << item.id << " has no lit look";
    }
    return hot;
}

} // namespace resart
