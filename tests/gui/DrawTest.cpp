/*
 * Checks the Win32-style drawing layer that works on Qt images. A CBitmap holds a QImage, and a
 * CDC selects a bitmap, pen, brush or font and draws into it. Most tests read pixels back through
 * GetPixel or the bitmap's image to check exactly where drawing landed. Blits, stretches in
 * HALFTONE and COLORONCOLOR modes, clipping set with ClipToAreas, text drawn and measured against
 * QPainter, font sizes, windows shaped by a colour key and pictures decoded lazily from file are
 * each checked. The checks run on small images whose pixels the test sets by hand.
 */
#include "platform/gui/CDC.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CPaintDC.h"
#include "platform/gui/DrawTextFormat.h"
#include "platform/gui/FontTable.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <QBitmap>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Format_RGB32 stores every pixel opaque, so pixel() on the result compares equal to the qRgb
// value it was filled with.
QImage Filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(Draw, BlitFillAndRectangleHitExactPixels)
{
    // The target is black and the source a flat colour with one red pixel at (6,3), so any pixel
    // copied from the wrong place or written outside the blit shows up.
    CBitmap picture(Filled(20, 10, qRgb(0, 0, 0)));
    CBitmap art(Filled(20, 10, qRgb(10, 20, 30)));
    art.Image().setPixel(6, 3, qRgb(250, 0, 0));
    CDC dc;
    CDC source;
    dc.SelectObject(&picture);
    source.SelectObject(&art);

    // A sub-rectangle lands at the same place and nowhere else.
    ASSERT_TRUE(dc.BitBlt(5, 2, 3, 4, &source, 5, 2, SRCCOPY));
    // The blit covers x 5..7 and y 2..5. (6,3) is inside it and takes the red, and (5,2) is its
    // top-left corner. (4,2), (8,2) and (5,6) lie one past the left, right and bottom edges.
    EXPECT_EQ(dc.GetPixel(6, 3), RGB(250, 0, 0));
    EXPECT_EQ(dc.GetPixel(5, 2), RGB(10, 20, 30));
    EXPECT_EQ(dc.GetPixel(4, 2), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(8, 2), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(5, 6), RGB(0, 0, 0));

    // The right and bottom edges are exclusive: RECT{10,0,12,2} paints x 10..11 and y 0..1, which
    // (12,1) checks.
    dc.FillSolidRect(RECT{10, 0, 12, 2}, RGB(1, 2, 3));
    EXPECT_EQ(dc.GetPixel(11, 1), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetPixel(12, 1), RGB(0, 0, 0));

    // Pen and brush in one colour cover left..right-1, top..bottom-1.
    CPen pen(PS_SOLID, 1, RGB(0, 255, 0));
    CBrush brush(RGB(0, 255, 0));
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    // With pen and brush the same green, outline and fill can't be told apart. (14,4) and (17,8)
    // are the first and last covered pixels, and (18,8) and (17,9) the first left out.
    dc.Rectangle(14, 4, 18, 9);
    EXPECT_EQ(dc.GetPixel(14, 4), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(17, 8), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(18, 8), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(17, 9), RGB(0, 0, 0));
    // x 20 is one past the last column of a 20-pixel-wide picture.
    EXPECT_EQ(dc.GetPixel(20, 0), 0xFFFFFFFFu); // outside the picture
}

TEST(Draw, StretchKeepsSizeAndHalftoneBlends)
{
    // Black and white alternate across four pixels, so halving the width puts one black and one
    // white source pixel under each target pixel.
    QImage stripes = Filled(4, 1, qRgb(0, 0, 0));
    stripes.setPixel(1, 0, qRgb(255, 255, 255));
    stripes.setPixel(3, 0, qRgb(255, 255, 255));
    CBitmap art(stripes);
    // Both targets start at (9,9,9), a value neither check accepts, so a stretch that writes
    // nothing fails.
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
    // Halftone averages each pair, so its red channel lands strictly between 60 and 200.
    // Nearest-colour picking keeps one source pixel, exactly black or white.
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
    // The box spans x 10..39 and y 5..24 on a 60x30 black picture. With a transparent background
    // only glyph pixels change, and each one must fall inside the box.
    RECT box{10, 5, 40, 25};
    dc.DrawText(L"MMMMMMMMMM", &box, DT_CENTER);
    int inside = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            if (dc.GetPixel(x, y) != RGB(0, 0, 0)) {
                EXPECT_TRUE(box.Contains(POINT{x, y})) << x << "," << y;
                ++inside;
            }
    // Requiring more than ten lit pixels stops the test passing when nothing is drawn.
    EXPECT_GT(inside, 10);
}

// A transparent text takes its height and the area it reports from the
// drawing itself, an opaque one from a layout before it: both must agree with
// the painter's own bounding rectangle.
TEST(Draw, TextHeightAndAreaAreTheLayoutsInEveryMode)
{
    FontTable fonts;
    fonts.Create();
    struct Case {
        const wchar_t* text;
        UINT format;
    };
    // The cases cover one line, single-line centring, word wrap, DT_NOCLIP, and empty text with
    // and without clipping. Each runs in both background modes.
    const Case cases[] = {{L"One line", DT_LEFT},          {L"Centred", DT_CENTER | DT_VCENTER | DT_SINGLELINE},
                          {L"words that wrap in a narrow box", DT_WORDBREAK},
                          {L"Past the edge", DT_NOCLIP},   {L"", DT_CENTER},
                          {L"", DT_NOCLIP}};
    for (const Case& c : cases) {
        for (int mode : {TRANSPARENT, OPAQUE}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " format " << c.format);
            CBitmap picture(Filled(80, 60, qRgb(0, 0, 0)));
            // Recording keeps the last area the CDC reports through its protected Drawn override.
            class Recording : public CDC {
            public:
                QRect last;

            protected:
                void Drawn(const QRect& area) override { last = area; }
            } dc;
            dc.SelectObject(&picture);
            dc.SelectObject(fonts.Get(13));
            dc.SetBkMode(mode);
            // RECT{4,4,44,50} is QRect(4,4,40,46) in Qt's x, y, width, height form, which the
            // painter measures against.
            RECT box{4, 4, 44, 50};
            const int height = dc.DrawText(c.text, &box, c.format);

            // The scratch image only gives the QPainter a device to measure with; nothing is read
            // from it.
            QImage scratch(80, 60, QImage::Format_RGB32);
            QPainter painter(&scratch);
            painter.setFont(fonts.Get(13)->Font());
            const QRect expected =
                painter.boundingRect(QRect(4, 4, 40, 46), DrawTextFormat::QtFlags(c.format),
                                     DrawTextFormat::Text(c.text, c.format));
            EXPECT_EQ(height, expected.height());
            // With DT_NOCLIP the reported area is the painter's bounding rectangle grown by 2
            // pixels on each side. Otherwise it is the whole box, whatever the text.
            EXPECT_EQ(dc.last, c.format & DT_NOCLIP ? expected.adjusted(-2, -2, 2, 2) : QRect(4, 4, 40, 46));
        }
    }
}

TEST(Draw, FontIndexIsClampedToTheTable)
{
    FontTable fonts;
    fonts.Create();
    // Entry i has a pixel height of i for 0..49. An index past either end is clamped, so 50 and
    // 1000 return the same object as 49, and -1 the same as 0.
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
    // Every format gains AlignTop unless DT_VCENTER comes with DT_SINGLELINE. DT_WORDBREAK and
    // DT_NOCLIP add TextWordWrap and TextDontClip.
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
    // Text turns CR LF into Qt's newline, or into a space when the format asks for a single line.
    EXPECT_EQ(DrawTextFormat::Text(L"a\r\nb", DT_LEFT), QStringLiteral("a\nb"));
    EXPECT_EQ(DrawTextFormat::Text(L"a\r\nb", DT_SINGLELINE), QStringLiteral("a b"));
}

TEST(Draw, AClippedBlitPastTheEdgesCopiesOnlyWhatBothPicturesHold)
{
    // Each source pixel is (30x, 40y, 7) and differs from every other, so a pixel taken from the
    // wrong place is caught.
    QImage art = Filled(8, 6, qRgb(0, 0, 0));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            art.setPixel(x, y, qRgb(30 * x, 40 * y, 7));
    CBitmap source(art);
    CBitmap picture(Filled(20, 10, qRgb(1, 2, 3)));
    CDC from;
    from.SelectObject(&source);
    CDC dc;
    dc.SelectObject(&picture);
    // Overlapping clips, a rectangle that runs past the target's right and
    // bottom and past the source's edges.
    const std::vector<QRect> clip{QRect(0, 0, 17, 20), QRect(16, 8, 5, 5), QRect(14, 6, 4, 4)};
    // The clips overlap and two reach past the 20x10 picture. The blit runs to x 22 and y 15 on
    // the target, and past the 8x6 source from (3,2).
    dc.ClipToAreas(clip);
    ASSERT_TRUE(dc.BitBlt(13, 6, 10, 10, &from, 3, 2, SRCCOPY));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            const QPoint at(x, y);
            const bool clipped = std::any_of(clip.begin(), clip.end(), [&](const QRect& r) { return r.contains(at); });
            // A target pixel maps to the source by the blit's offset. (13,6) reads (3,2), while
            // (18,6) reads (8,2), outside the 8-pixel-wide art, so it keeps (1,2,3).
            const QPoint in(x - 13 + 3, y - 6 + 2);
            // A pixel is copied only when it is in a clip, inside the blit rectangle and over a
            // source pixel; every other pixel keeps its fill.
            const bool copied = clipped && QRect(13, 6, 10, 10).contains(at) && art.rect().contains(in);
            EXPECT_EQ(picture.Image().pixel(x, y), copied ? art.pixel(in) : qRgb(1, 2, 3)) << x << "," << y;
        }
}

// A skinned window's paint: art composed in memory, stretched by 2.
class SkinWindow : public CDialog {
public:
    CBitmap art{Filled(10, 5, qRgb(0, 0, 255))};
    // Composes the art in a memory DC compatible with the paint DC and darkens x 2..7, y 1..3
    // there. It then stretches the 10x5 result to 20x10 on the window.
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
    // The body, dark at x 1..8 and y 1..3, is ringed by a one-pixel border of the key blue.
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 9; ++x)
            body.setPixel(x, y, qRgb(20, 20, 20));
    window.art = CBitmap(body);
    window.MoveWindow(0, 0, 20, 10);
    window.SetLayeredWindowAttributes(RGB(0, 0, 255), 0, LWA_COLORKEY);
    // The shape is built from the unscaled 10x5 art while the window is 20x10, so the mask must
    // scale with it.
    window.SetWindowShape(window.art);

    const QImage frame = window.Render();
    ASSERT_EQ(frame.size(), QSize(20, 10));
    // (9,5) scales back to the middle of the body, far from any blue, so halftone leaves it pure
    // dark.
    EXPECT_EQ(frame.pixel(9, 5), qRgb(20, 20, 20));

    // The key colour of the unscaled art is a hole, scaled with the window;
    // the edge pixels that smoothing blends with it go too.
    const QRegion shape = window.mask();
    // At scale 2 the body covers x 2..17 and y 2..7, and (0,0) and (1,1) are border. (2,2) and
    // (17,7) are the body's outermost scaled pixels, which the test expects dropped with the
    // blended edge. (18,8) scales back to the border.
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(1, 1)));
    EXPECT_FALSE(shape.contains(QPoint(2, 2)));
    EXPECT_TRUE(shape.contains(QPoint(4, 4)));
    EXPECT_TRUE(shape.contains(QPoint(15, 5)));
    EXPECT_FALSE(shape.contains(QPoint(17, 7)));
    EXPECT_FALSE(shape.contains(QPoint(18, 8)));
}

// Art with rounded corners of the key colour, as the windows' outlines are,
// painted at a scale: the shaped window must show none of the key colour.
class RoundedWindow : public CDialog {
public:
    explicit RoundedWindow(const QImage& art) : art_(art) {}
    void OnPaint() override
    {
        CPaintDC dc(this);
        CDC source;
        source.SelectObject(&art_);
        dc.SetStretchBltMode(HALFTONE);
        // Stretches the whole art to the window's current size, so the scale follows MoveWindow.
        dc.StretchBlt(0, 0, width(), height(), &source, 0, 0, art_.Width(), art_.Height(), SRCCOPY);
    }

private:
    CBitmap art_;
};

TEST(Draw, NoKeyColourShowsAtRoundedCornersAtAnyScale)
{
    // The corners, in the key colour, over a body of two greys.
    constexpr int kW = 40, kH = 24, kRadius = 6;
    // Pixels right of x 20 are a lighter grey. A pixel whose distance past the inner rectangle x
    // 6..33, y 6..17 exceeds radius 6 takes the corner colour. (0,0) is 6 past on both axes, 72 >
    // 36, so it is a corner. (20,0) is 6 past on one axis, exactly 36, so the straight edge stays.
    auto rounded = [](QRgb corner) {
        QImage art = Filled(kW, kH, qRgb(90, 90, 90));
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (x > kW / 2)
                    art.setPixel(x, y, qRgb(160, 160, 160));
                const int dx = std::max({kRadius - x, x - (kW - 1 - kRadius), 0});
                const int dy = std::max({kRadius - y, y - (kH - 1 - kRadius), 0});
                if (dx * dx + dy * dy > kRadius * kRadius)
                    art.setPixel(x, y, corner);
            }
        return art;
    };
    for (const double scale : {0.7, 1.0, 1.5, 2.0, 2.5}) {
        SCOPED_TRACE(scale);
        // Sizes truncate: at 0.7 the window is 28x16.
        const int w = static_cast<int>(kW * scale), h = static_cast<int>(kH * scale);
        // The same art with other corners: a pixel of the window that differs
        // between the two took in some of the corners' colour.
        RoundedWindow keyed(rounded(qRgb(0, 0, 255)));
        RoundedWindow other(rounded(qRgb(255, 0, 0)));
        for (RoundedWindow* window : {&keyed, &other})
            window->MoveWindow(0, 0, w, h);
        keyed.SetLayeredWindowAttributes(RGB(0, 0, 255), 0, LWA_COLORKEY);
        // Only the keyed window is shaped, from its unscaled art.
        keyed.SetWindowShape(CBitmap(rounded(qRgb(0, 0, 255))));
        const QImage a = keyed.Render().copy();
        const QImage b = other.Render().copy();
        const QRegion shape = keyed.mask();
        EXPECT_FALSE(shape.contains(QPoint(0, 0)));
        EXPECT_TRUE(shape.contains(QPoint(w / 2, h / 2)));
        EXPECT_TRUE(shape.contains(QPoint(w / 2, 0))) << "the straight edges stay";
        int tinted = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                tinted += shape.contains(QPoint(x, y)) && a.pixel(x, y) != b.pixel(x, y);
        EXPECT_EQ(tinted, 0) << "window pixels that show some of the key colour";
    }
}

TEST(Draw, AStretchUpDrawsOnlyInsideTheClipAndMatchesTheWholeStretchThere)
{
    QImage art = Filled(8, 6, qRgb(0, 0, 0));
    for (int x = 0; x < 8; ++x)
        art.setPixel(x, x % 6, qRgb(30 * x, 255 - 30 * x, 90));
    CBitmap source(art);
    CDC from;
    from.SelectObject(&source);
    CBitmap whole(Filled(16, 12, qRgb(9, 9, 9)));
    CBitmap clipped(Filled(16, 12, qRgb(9, 9, 9)));
    CDC a;
    a.SelectObject(&whole);
    a.SetStretchBltMode(HALFTONE);
    a.StretchBlt(0, 0, 16, 12, &from, 0, 0, 8, 6, SRCCOPY);
    CDC b;
    b.SelectObject(&clipped);
    b.SetStretchBltMode(HALFTONE);
    const QRect inside(3, 2, 5, 4);
    // Clipping must not change what halftone computes inside the clips. Each shown pixel equals
    // the unclipped 2x stretch, and every other pixel keeps (9,9,9).
    b.ClipToAreas({inside, QRect(12, 9, 2, 2)});
    b.StretchBlt(0, 0, 16, 12, &from, 0, 0, 8, 6, SRCCOPY);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool shown = inside.contains(x, y) || QRect(12, 9, 2, 2).contains(x, y);
            EXPECT_EQ(b.GetPixel(x, y), shown ? a.GetPixel(x, y) : RGB(9, 9, 9)) << x << "," << y;
        }
}

TEST(Draw, ALoadedPictureIsDecodedOnFirstUseOnceForAllItsCopies)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("7.png");
    // The PNG is indexed, so decoding has to convert it to the RGB32 checked below.
    QImage indexed = Filled(6, 4, qRgb(20, 40, 60)).convertToFormat(QImage::Format_Indexed8);
    ASSERT_TRUE(indexed.save(path));

    CBitmap loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    // Neither the loaded bitmap nor its copy is decoded yet, though width, height and non-null
    // already come from the file's header.
    const CBitmap copy = loaded;
    EXPECT_FALSE(loaded.Decoded());
    EXPECT_EQ(loaded.Width(), 6) << "the size comes from the header";
    EXPECT_EQ(copy.Height(), 4);
    EXPECT_FALSE(copy.IsNull());
    EXPECT_FALSE(copy.Decoded());

    // Image() decodes on first use. Afterwards the copy reports decoded too, and its pixels sit at
    // the same address, so both share one decode.
    EXPECT_EQ(loaded.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(loaded.Image().pixel(5, 3), qRgb(20, 40, 60));
    EXPECT_TRUE(copy.Decoded());
    EXPECT_EQ(copy.Image().constBits(), loaded.Image().constBits()) << "decoded twice";

    CBitmap missing;
    EXPECT_FALSE(missing.LoadFromFile(folder.filePath("8.png")));
    EXPECT_TRUE(missing.IsNull());
    // A header whose pixels never come: null once decoded, never a crash.
    QFile cut(path);
    ASSERT_TRUE(cut.open(QIODevice::ReadOnly));
    // Forty bytes keep the PNG header but cut the pixel data. LoadFromFile may refuse such a file;
    // if it accepts it, decoding must give a null image and IsNull must then be true.
    const QByteArray head = cut.read(40);
    cut.close();
    QFile broken(folder.filePath("9.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(head);
    broken.close();
    CBitmap truncated;
    if (truncated.LoadFromFile(broken.fileName())) {
        EXPECT_TRUE(truncated.Image().isNull());
        EXPECT_TRUE(truncated.IsNull());
    }
}

} // namespace
