#include "platform/gui/CDC.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CPaintDC.h"
#include "platform/gui/DrawTextFormat.h"
#include "platform/gui/FontTable.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QBitmap>

#include <gtest/gtest.h>

namespace {

QImage Filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(Draw, BlitFillAndRectangleHitExactPixels)
{
    CBitmap picture(Filled(20, 10, qRgb(0, 0, 0)));
    CBitmap art(Filled(20, 10, qRgb(10, 20, 30)));
    art.Image().setPixel(6, 3, qRgb(250, 0, 0));
    CDC dc;
    CDC source;
    dc.SelectObject(&picture);
    source.SelectObject(&art);

    // A sub-rectangle lands at the same place and nowhere else.
    ASSERT_TRUE(dc.BitBlt(5, 2, 3, 4, &source, 5, 2, SRCCOPY));
    EXPECT_EQ(dc.GetPixel(6, 3), RGB(250, 0, 0));
    EXPECT_EQ(dc.GetPixel(5, 2), RGB(10, 20, 30));
    EXPECT_EQ(dc.GetPixel(4, 2), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(8, 2), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(5, 6), RGB(0, 0, 0));

    dc.FillSolidRect(RECT{10, 0, 12, 2}, RGB(1, 2, 3));
    EXPECT_EQ(dc.GetPixel(11, 1), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetPixel(12, 1), RGB(0, 0, 0));

    // Pen and brush in one colour cover left..right-1, top..bottom-1.
    CPen pen(PS_SOLID, 1, RGB(0, 255, 0));
    CBrush brush(RGB(0, 255, 0));
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    dc.Rectangle(14, 4, 18, 9);
    EXPECT_EQ(dc.GetPixel(14, 4), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(17, 8), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(18, 8), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(17, 9), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(20, 0), 0xFFFFFFFFu); // outside the picture
}

TEST(Draw, StretchKeepsSizeAndHalftoneBlends)
{
    QImage stripes = Filled(4, 1, qRgb(0, 0, 0));
    stripes.setPixel(1, 0, qRgb(255, 255, 255));
    stripes.setPixel(3, 0, qRgb(255, 255, 255));
    CBitmap art(stripes);
    CBitmap halftone(Filled(2, 1, qRgb(9, 9, 9)));
    CBitmap nearest(Filled(2, 1, qRgb(9, 9, 9)));
    CDC source;
    source.SelectObject(&art);
    CDC smooth;
    smooth.SelectObject(&halftone);
    smooth.SetStretchBltMode(HALFTONE);
    smooth.StretchBlt(0, 0, 2, 1, &source, 0, 0, 4, 1, SRCCOPY);
    CDC plain;
    plain.SelectObject(&nearest);
    plain.SetStretchBltMode(COLORONCOLOR);
    plain.StretchBlt(0, 0, 2, 1, &source, 0, 0, 4, 1, SRCCOPY);
    const int grey = GetRValue(smooth.GetPixel(0, 0));
    EXPECT_GT(grey, 60);
    EXPECT_LT(grey, 200);
    const COLORREF picked = plain.GetPixel(0, 0);
    EXPECT_TRUE(picked == RGB(0, 0, 0) || picked == RGB(255, 255, 255));
}

TEST(Draw, TextStaysInItsRectangleInTheTextColour)
{
    FontTable fonts;
    fonts.Create();
    CBitmap picture(Filled(60, 30, qRgb(0, 0, 0)));
    CDC dc;
    dc.SelectObject(&picture);
    dc.SelectObject(fonts.Get(13));
    dc.SetTextColor(RGB(200, 200, 200));
    dc.SetBkMode(TRANSPARENT);
    RECT box{10, 5, 40, 25};
    dc.DrawText(L"MMMMMMMMMM", &box, DT_CENTER);
    int inside = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            if (dc.GetPixel(x, y) != RGB(0, 0, 0)) {
                EXPECT_TRUE(box.Contains(POINT{x, y})) << x << "," << y;
                ++inside;
            }
    EXPECT_GT(inside, 10);
}

TEST(Draw, FontIndexIsClampedToTheTable)
{
    FontTable fonts;
    fonts.Create();
    EXPECT_EQ(fonts[13].PixelHeight(), 13);
    EXPECT_EQ(fonts[0].PixelHeight(), 0);
    EXPECT_EQ(fonts[49].PixelHeight(), 49);
    EXPECT_EQ(&fonts[50], &fonts[49]);
    EXPECT_EQ(&fonts[1000], &fonts[49]);
    EXPECT_EQ(&fonts[-1], &fonts[0]);
}

TEST(Draw, DrawTextFormatsMapToQtFlags)
{
    struct Case {
        unsigned format;
        int flags;
    };
    const Case cases[] = {
        {DT_LEFT, Qt::AlignLeft | Qt::AlignTop},
        {DT_CENTER, Qt::AlignHCenter | Qt::AlignTop},
        {DT_RIGHT, Qt::AlignRight | Qt::AlignTop},
        {DT_CENTER | DT_VCENTER, Qt::AlignHCenter | Qt::AlignTop}, // centring needs a single line
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine},
        {DT_LEFT | DT_WORDBREAK, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap},
        {DT_LEFT | DT_NOCLIP, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawTextFormat::QtFlags(c.format), c.flags) << c.format;
    EXPECT_EQ(DrawTextFormat::Text(L"a\r\nb", DT_LEFT), QStringLiteral("a\nb"));
    EXPECT_EQ(DrawTextFormat::Text(L"a\r\nb", DT_SINGLELINE), QStringLiteral("a b"));
}

// A skinned window's paint: art composed in memory, stretched by 2.
class SkinWindow : public CDialog {
public:
    CBitmap art{Filled(10, 5, qRgb(0, 0, 255))};
    void OnPaint() override
    {
        CPaintDC dc(this);
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap picture;
        picture.CreateCompatibleBitmap(&dc, 10, 5);
        memory.SelectObject(&picture);
        CDC source;
        source.SelectObject(&art);
        memory.BitBlt(0, 0, 10, 5, &source, 0, 0, SRCCOPY);
        memory.FillSolidRect(RECT{2, 1, 8, 4}, RGB(20, 20, 20));
        dc.SetStretchBltMode(HALFTONE);
        dc.StretchBlt(0, 0, 20, 10, &memory, 0, 0, 10, 5, SRCCOPY);
    }
};

TEST(Draw, SkinnedWindowRendersScaledAndShapedByItsColourKey)
{
    SkinWindow window;
    window.art.Image().fill(qRgb(0, 0, 255));
    QImage body = window.art.Image();
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 9; ++x)
            body.setPixel(x, y, qRgb(20, 20, 20));
    window.art = CBitmap(body);
    window.MoveWindow(0, 0, 20, 10);
    window.SetLayeredWindowAttributes(RGB(0, 0, 255), 0, LWA_COLORKEY);
    window.SetWindowShape(window.art);

    const QImage frame = window.Render();
    ASSERT_EQ(frame.size(), QSize(20, 10));
    EXPECT_EQ(frame.pixel(9, 5), qRgb(20, 20, 20));

    // The key colour of the unscaled art is a hole, scaled with the window.
    const QRegion shape = window.mask();
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(1, 1)));
    EXPECT_TRUE(shape.contains(QPoint(2, 2)));
    EXPECT_TRUE(shape.contains(QPoint(17, 7)));
    EXPECT_FALSE(shape.contains(QPoint(18, 8)));
}

} // namespace
