// Solid fills and rectangles write 32-bit pictures' pixels themselves: they
// must give what a painter gives, on every picture format, inside and across
// the picture's edges, with and without a clip of overlapping areas.
#include "platform/gui/CDC.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A DC that keeps the areas it says it drew, as a window's DC reports them.
class RecordingDC : public CDC {
public:
    std::vector<QRect> drawn;

protected:
    void Drawn(const QRect& area) override { drawn.push_back(area); }
};

struct Fill {
    QRect area;
    QColor colour;
};

// Inside, across each edge, outside, empty, one colour over another.
const Fill kFills[] = {
    {QRect(3, 2, 10, 6), QColor(10, 20, 30)},  {QRect(-4, -3, 9, 7), QColor(250, 0, 0)},
    {QRect(30, 15, 20, 20), QColor(0, 255, 1)}, {QRect(50, 30, 5, 5), QColor(1, 2, 3)},
    {QRect(5, 5, 0, 4), QColor(9, 9, 9)},       {QRect(8, 4, 2, 12), QColor(255, 0, 128)},
    {QRect(0, 19, 40, 1), QColor(7, 8, 9)},
};

QImage Blank(QImage::Format format)
{
    QImage image(40, 20, format);
    image.fill(QColor(60, 60, 60));
    return image;
}

} // namespace

TEST(DrawFill, FillsAndRectanglesGiveAPaintersPixelsOnEveryFormatAndClip)
{
    const std::vector<QRect> clips[] = {{}, {QRect(0, 0, 12, 20), QRect(6, 3, 30, 5), QRect(35, 10, 10, 10)}};
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                                  QImage::Format_RGB888}) {
        for (const std::vector<QRect>& clip : clips) {
            SCOPED_TRACE(testing::Message() << "format " << format << ", clip areas " << clip.size());
            QImage expected = Blank(format);
            QPainter painter(&expected);
            if (!clip.empty()) {
                QRegion region;
                for (const QRect& area : clip)
                    region += area;
                painter.setClipRegion(region);
            }
            CBitmap picture;
            picture.Image() = Blank(format); // a bitmap made from an image holds RGB32
            RecordingDC dc;
            dc.SelectObject(&picture);
            dc.ClipToAreas(clip);
            std::vector<QRect> reported;
            for (const Fill& f : kFills) {
                painter.fillRect(f.area, f.colour);
                dc.FillSolidRect(f.area.x(), f.area.y(), f.area.width(), f.area.height(),
                                 RGB(f.colour.red(), f.colour.green(), f.colour.blue()));
                if (!f.area.isEmpty())
                    reported.push_back(f.area);
            }
            // A rectangle: inside in the brush, a 3-pixel outline in the pen.
            const CPen pen(PS_SOLID, 3, RGB(0, 0, 200));
            const CBrush brush(RGB(200, 200, 0));
            dc.SelectObject(&pen);
            dc.SelectObject(&brush);
            ASSERT_TRUE(dc.Rectangle(25, 2, 45, 12));
            painter.fillRect(QRect(25, 2, 20, 10), QColor(200, 200, 0));
            for (const QRect& edge : {QRect(25, 2, 20, 3), QRect(25, 9, 20, 3), QRect(25, 2, 3, 10), QRect(42, 2, 3, 10)})
                painter.fillRect(edge, QColor(0, 0, 200));
            reported.push_back(QRect(25, 2, 20, 10));
            painter.end();

            EXPECT_EQ(picture.Image(), expected);
            EXPECT_EQ(dc.drawn, reported);
        }
    }
}

TEST(DrawFill, NothingToDrawOnDrawsNothing)
{
    RecordingDC dc;
    dc.FillSolidRect(0, 0, 5, 5, RGB(1, 1, 1));
    EXPECT_FALSE(dc.Rectangle(0, 0, 5, 5));
    CBitmap empty;
    dc.SelectObject(&empty);
    dc.FillSolidRect(0, 0, 5, 5, RGB(1, 1, 1));
    EXPECT_FALSE(dc.Rectangle(0, 0, 5, 5));
    EXPECT_TRUE(dc.drawn.empty());
}
