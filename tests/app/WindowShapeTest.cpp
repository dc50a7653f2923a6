// The shape of a window with colour-keyed art, stretched: checked against
// what a smoothed stretch of the art's holes actually blends, as the paints
// stretch the art, on the generated main-window art of two families.
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDC.h"
#include "platform/gui/ColourKeyShape.h"
#include "resources/BundleArt.h"
#include "resources/ResourceIds.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

namespace {

// The colour key is opaque pure blue as a QRgb.
constexpr QRgb kKey = 0xFF0000FFu;
constexpr QRgb kWhite = 0xFFFFFFFFu;

// White where the window's picture takes in some of the key colour.
QImage BlendedByTheStretch(const QImage& art, QSize window)
{
    // Key pixels become white and all other pixels black. The alpha bits are forced on so that
    // only the colour decides.
    QImage holes(art.size(), QImage::Format_RGB32);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            holes.setPixel(x, y, (art.pixel(x, y) | 0xFF000000u) == kKey ? kWhite : 0xFF000000u);
    CBitmap from(holes);
    CBitmap to(QImage(window, QImage::Format_RGB32));
    CDC source;
    source.SelectObject(&from);
    CDC target;
    target.SelectObject(&to);
    // HALFTONE smooths the stretch, so pixels along a hole's edge mix white with black. Any
    // non-black pixel in the result has taken in some of the key colour.
    target.SetStretchBltMode(HALFTONE);
    target.StretchBlt(0, 0, window.width(), window.height(), &source, 0, 0, art.width(), art.height(), SRCCOPY);
    return to.Image();
}

// White where the shape shows the window.
QImage Shown(const QBitmap& shape, QSize window)
{
    // The image starts all black and is filled white only inside the region the shape bitmap
    // gives.
    QImage shown(window, QImage::Format_RGB32);
    shown.fill(Qt::black);
    QPainter painter(&shown);
    painter.setClipRegion(QRegion(shape));
    painter.fillRect(shown.rect(), Qt::white);
    return shown;
}

bool NearABlend(const QImage& blended, int x, int y)
{
    // This looks at the 3x3 neighbourhood of the pixel, skips points outside the image, and is
    // true if any of those pixels is non-black.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (blended.rect().contains(p) && blended.pixel(p) != 0xFF000000u)
                return true;
        }
    return false;
}

TEST(WindowShape, CutsEveryPixelTheSmoothedStretchBlendsAndNoneFarFromThem)
{
    for (const int deviceType : {1, 75}) {
        const QImage art = resart::RenderBitmap(resids::BitmapIdsFor(deviceType).main[0])
                               .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(art.isNull());
        for (const double scale : {0.5, 0.7, 0.926, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << "type " << deviceType << " scale " << scale);
            // The window size is truncated to whole pixels. For example, a scale of 0.5 on an art
            // width of 101 gives 50.
            const QSize window(static_cast<int>(art.width() * scale), static_cast<int>(art.height() * scale));
            const QImage blended = BlendedByTheStretch(art, window);
            const QImage shown = Shown(ColourKeyShape(art, kKey, window), window);
            // cut counts hidden pixels. blendShown counts shown pixels that took in key colour.
            // farCut counts hidden pixels with no blend within one pixel.
            int blendShown = 0, farCut = 0, cut = 0;
            for (int y = 0; y < window.height(); ++y)
                for (int x = 0; x < window.width(); ++x) {
                    const bool isShown = shown.pixel(x, y) == kWhite;
                    cut += !isShown;
                    blendShown += isShown && blended.pixel(x, y) != 0xFF000000u;
                    farCut += !isShown && !NearABlend(blended, x, y);
                }
            EXPECT_GT(cut, 0) << "the art's rounded corners are cut away";
            EXPECT_EQ(blendShown, 0) << "shown pixels that take in some of the key colour";
            EXPECT_EQ(farCut, 0) << "pixels cut more than one pixel away from any blend";
            // The centre of the window must always stay shown.
            EXPECT_EQ(shown.pixel(window.width() / 2, window.height() / 2), kWhite);
        }
    }
}

TEST(WindowShape, AtTheArtsOwnSizeTheHolesAreExactlyTheKeyPixels)
{
    QImage art(6, 3, QImage::Format_RGB32);
    art.fill(qRgb(30, 30, 30));
    art.setPixel(0, 0, kKey);
    art.setPixel(5, 2, kKey);
    // This pixel is one step below the key in blue. It must stay shown, so the match is exact and
    // not a tolerance.
    art.setPixel(2, 1, qRgb(0, 0, 254)); // near the key, not it
    const QImage shown = Shown(ColourKeyShape(art, kKey, art.size()), art.size());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(shown.pixel(x, y) == kWhite, art.pixel(x, y) != kKey) << x << "," << y;
    // A null image, or a size with zero width, gives a null shape.
    EXPECT_TRUE(ColourKeyShape(QImage(), kKey, QSize(4, 4)).isNull());
    EXPECT_TRUE(ColourKeyShape(art, kKey, QSize(0, 3)).isNull());
}

} // namespace
