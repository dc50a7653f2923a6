// The skinned-window pattern on a small window of its own: hover and strips
// in the hit test, the pictures a render shows per item, texts, dropped keys
// and the dark panel colours.
#include "app/skin/CSkinnedDialog.h"

#include "app/data/CAppData.h"
#include "app/mainwindow/CQerlApp.h"
#include "platform/gui/PaintBuffers.h"
#include "platform/gui/CDC.h"
#include "platform/gui/CEdit.h"
#include "tests/app/AppTestEnvironment.h"

#include "resources/BundleArt.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <utility>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// A 400 x 260 window at scale 1.5 over the test art.
class SkinnedWindow : public CSkinnedDialog {
public:
    SkinnedWindow() : CSkinnedDialog(1, Items)
    {
        Items[0].Id = 100; // a key
        Items[0].Rect = {20, 20, 60, 60};
        Items[2].Id = 89; // a button; slot 1 stays empty
        Items[2].Rect = {100, 20, 140, 60};
        Items[3].Id = 65; // a caption
        Items[3].TextOnly = true;
        Items[3].Label["zh-CN"] = L"■■■■";
        Items[3].Rect = {20, 100, 200, 140};
        Items[3].TextColor = RGB(255, 255, 255);
        Items[3].FontSize = 30;
        Items[1].Rect = {150, 150, 170, 170}; // an empty slot whatever it holds
        Items[1].Selected = true;
    }
    BOOL OnInitDialog() override
    {
        CQerlApp& app = TheApp();
        SetUpSkin(&app.ProgressBitmaps[0], &app.ProgressBitmaps[1], &app.ProgressBitmaps[2], 1.5f);
        ScaleSkinItems();
        return TRUE;
    }
    // Own art at its own scale, in place of OnInitDialog's.
    void UseArt(CBitmap* background, CBitmap* hover, CBitmap* selected, float scale)
    {
        SetUpSkin(background, hover, selected, scale);
        ScaleSkinItems();
    }
    std::array<KeyItem, 5> Items;
};

// Art with detail in every pixel, so that a stretch cut at the wrong place
// shows.
CBitmap Textured(int seed)
{
    QImage art(400, 260, QImage::Format_RGB32);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            art.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 5 + x * 3 + seed) % 256, (x ^ y) & 255));
    return CBitmap(art);
}

int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

POINT Screen(CWnd& window, int x, int y)
{
    POINT p{x, y};
    window.ClientToScreen(&p);
    return p;
}

TEST(SkinnedWindow, TheMainWindowsArtShowsNoKeyColourInsideItsShapeWhenScaledOrSizedByItsStrips)
{
    // The same art with its key pixels red: a pixel of the shaped window
    // that differs between the two took in some of the key colour. Sized
    // larger by its strips, the window keeps painting the art at its scale.
    const QImage art = resart::RenderBitmap(101).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(art.isNull());
    QImage recoloured = art;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            if ((art.pixel(x, y) & 0xFFFFFFu) == 0x0000FFu)
                recoloured.setPixel(x, y, qRgb(255, 0, 0));
    ASSERT_NE(recoloured, art) << "the art has no rounded corners of the key colour";
    CBitmap keyedArt(art);
    CBitmap otherArt(recoloured);
    const std::pair<float, QSize> cases[] = {{1.5f, QSize()}, {2.0f, QSize()}, {1.5f, QSize(40, 30)}};
    for (const auto& [scale, grown] : cases) {
        SCOPED_TRACE(testing::Message() << scale << " grown by " << grown.width());
        SkinnedWindow keyed;
        keyed.UseArt(&keyedArt, nullptr, nullptr, scale);
        SkinnedWindow other;
        other.UseArt(&otherArt, nullptr, nullptr, scale);
        const QSize painted = keyed.size();
        for (SkinnedWindow* window : {&keyed, &other})
            window->resize(painted + grown);
        keyed.show(); // the shape follows the size once the window is shown
        const QImage a = keyed.Render().copy();
        const QImage b = other.Render().copy();
        QImage inside(a.size(), QImage::Format_RGB32);
        inside.fill(Qt::black);
        QPainter painter(&inside);
        painter.setClipRegion(keyed.mask());
        painter.fillRect(inside.rect(), Qt::white);
        painter.end();
        int tinted = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                tinted += inside.pixel(x, y) == qRgb(255, 255, 255) && a.pixel(x, y) != b.pixel(x, y);
        EXPECT_EQ(tinted, 0) << "pixels inside the window that show some of the key colour";
        EXPECT_EQ(inside.pixel(a.width() / 2, a.height() / 2), qRgb(255, 255, 255));
        if (!grown.isEmpty()) {
            EXPECT_EQ(inside.pixel(painted.width() + grown.width() / 2, painted.height() / 2), qRgb(255, 255, 255))
                << "beyond the art the window shows";
        }
    }
}

TEST(SkinnedWindow, SetUpScalesWindowItemsAndFonts)
{
    TheAppData().Language = "zh-CN";
    SkinnedWindow window;
    window.OnInitDialog();
    RECT client{};
    window.GetClientRect(&client);
    EXPECT_EQ(client.right, 600);
    EXPECT_EQ(client.bottom, 390);
    EXPECT_EQ(window.Items[0].Rect, (RECT{30, 30, 90, 90}));
    EXPECT_EQ(window.Items[3].FontSize, 46); // trunc(30 * 1.5 + 1)
    EXPECT_EQ(window.Items[0].FontSize, 13);

    SkinnedWindow large;
    large.Items[3].FontSize = 40;
    large.OnInitDialog();
    EXPECT_EQ(large.Items[3].FontSize, 49); // past the table: the largest font
}

TEST(SkinnedWindow, HitTestHoversItemsAndSizesByTheStrips)
{
    SkinnedWindow window;
    window.OnInitDialog();
    struct Case {
        int x, y;
        LRESULT code;
        bool keyHover;
    };
    const Case cases[] = {
        {30, 30, HTCLIENT, true},      // top-left corner of the key
        {89, 89, HTCLIENT, true},
        {90, 50, HTCAPTION, false},    // right edge is outside
        {50, 90, HTCAPTION, false},    // bottom edge too
        {60, 170, HTCAPTION, false},   // over the caption text
        {230, 230, HTCAPTION, false},  // the empty slot's rectangle
        {595, 100, HTRIGHT, false},
        {100, 385, HTBOTTOM, false},
        {595, 385, HTBOTTOMRIGHT, false},
        {0, 0, HTCAPTION, false},      // no strip on the left and top
    };
    for (const Case& c : cases) {
        EXPECT_EQ(window.OnNcHitTest(Screen(window, c.x, c.y)), c.code) << c.x << "," << c.y;
        EXPECT_EQ(window.Items[0].Hover, c.keyHover) << c.x << "," << c.y;
        EXPECT_FALSE(window.Items[3].Hover);
        EXPECT_FALSE(window.Items[1].Hover);
    }
}

TEST(SkinnedWindow, RenderShowsHoverOverSelectedAndTheTexts)
{
    TheAppData().Language = "zh-CN";
    SkinnedWindow window;
    window.OnInitDialog();
    window.Items[0].Selected = true;
    window.Items[2].Selected = true;
    window.OnNcHitTest(Screen(window, 40, 40)); // over the key
    const QImage frame = window.Render();
    EXPECT_EQ(QColor(frame.pixel(60, 60)), apptest::kHover);         // hovered and selected
    EXPECT_EQ(QColor(frame.pixel(180, 60)), apptest::kSelected);     // selected only
    EXPECT_EQ(QColor(frame.pixel(240, 240)), apptest::kBackground);  // empty slot draws nothing
    EXPECT_EQ(QColor(frame.pixel(500, 300)), apptest::kBackground);
    bool textDrawn = false;
    for (int x = 30; x < 300 && !textDrawn; ++x)
        textDrawn = QColor(frame.pixel(x, 175)).lightness() > 200;
    EXPECT_TRUE(textDrawn);
}

// Qt tells a window of the pointer by moves, enters and leaves: a leave
// puts out what was lit, and an enter that brings no move (a dialog over the
// window closed, the pointer jumped onto a child control) lights what lies
// under the pointer, as a move there would; a child control is no item.
TEST(SkinnedWindow, TheLitItemFollowsThePointerThatLeavesOrComesBackWithoutAMove)
{
    SkinnedWindow window;
    window.OnInitDialog();
    CEdit panel;
    panel.Create(&window, CSkinnedDialog::kInfoPanelId, CEdit::Style{true, true, false}, RECT{300, 200, 500, 300});
    window.show();
    apptest::ProcessPending();
    const auto keyLit = [&] {
        const bool lit = QColor(window.Render().pixel(60, 60)) == apptest::kHover;
        EXPECT_EQ(window.Items[0].Hover, lit);
        return lit;
    };

    window.OnNcHitTest(Screen(window, 40, 40));
    ASSERT_TRUE(keyLit());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&window, &leave);
    EXPECT_FALSE(keyLit()) << "after the leave";

    struct Case {
        const char* pointer;
        bool litBefore;
        POINT at;
        bool enteringThePanel;
        bool litAfter;
    };
    const Case cases[] = {
        {"back on the key", false, {40, 40}, false, true},
        {"on the panel", true, {400, 250}, true, false},
        {"off the window", true, {-50, 40}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        window.OnNcHitTest(Screen(window, c.litBefore ? 40 : 250, 40));
        ASSERT_EQ(keyLit(), c.litBefore);
        const POINT at = Screen(window, c.at.x, c.at.y);
        QCursor::setPos(at.x, at.y);
        QWidget* receiver = c.enteringThePanel ? panel.Widget() : &window;
        const QPointF local = receiver->mapFromGlobal(QPointF(at.x, at.y));
        QEnterEvent enter(local, local, QPointF(at.x, at.y));
        QApplication::sendEvent(receiver, &enter);
        EXPECT_EQ(keyLit(), c.litAfter);
    }
    // The moves the cursor's jumps queued.
    apptest::ProcessPending();
}

TEST(SkinnedWindow, TypedKeysAreDroppedAndThePanelIsDark)
{
    SkinnedWindow window;
    for (UINT message : {WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_HELP}) {
        MSG msg{window.GetSafeHwnd(), message, VK_ESCAPE, 0};
        EXPECT_TRUE(window.PreTranslateMessage(&msg)) << message;
    }
    MSG move{window.GetSafeHwnd(), WM_MOUSEMOVE, 0, 0};
    EXPECT_FALSE(window.PreTranslateMessage(&move));

    window.OnInitDialog();
    CEdit panel;
    panel.Create(&window, CSkinnedDialog::kInfoPanelId, CEdit::Style{true, true, false}, RECT{0, 0, 100, 50});
    EXPECT_EQ(panel.TextColour(), 0x006FFFu);
    EXPECT_EQ(panel.BackgroundColour(), 0x141414u);
    CEdit other;
    other.Create(&window, 1002, CEdit::Style{}, RECT{0, 60, 100, 80});
    EXPECT_NE(other.TextColour(), 0x006FFFu);
}

TEST(SkinnedWindow, ARepaintThatRedrawsOnlyTheChangesLooksLikeAFirstPaint)
{
    TheAppData().Language = "zh-CN";
    CBitmap background = Textured(0);
    CBitmap hover = Textured(90);
    CBitmap selected = Textured(170);
    for (float scale : {1.0f, 1.5f, 2.0f, 0.75f}) {
        SkinnedWindow repainted;
        repainted.UseArt(&background, &hover, &selected, scale);
        repainted.Render();
        // Hover, selection and a caption change and change back, in steps.
        repainted.MousePoint = {repainted.Items[0].Rect.left + 2, repainted.Items[0].Rect.top + 2};
        repainted.Items[2].Selected = true;
        repainted.Items[3].Label["zh-CN"] = L"■■■■■■■■";
        repainted.Render();
        repainted.MousePoint = {0, 0};
        repainted.Items[3].Label["zh-CN"] = L"■";
        const QImage frame = repainted.Render();

        SkinnedWindow fresh;
        fresh.UseArt(&background, &hover, &selected, scale);
        fresh.Items[2].Selected = true;
        fresh.Items[3].Label["zh-CN"] = L"■";
        const QImage first = fresh.Render();
        ASSERT_EQ(frame.size(), first.size()) << scale;
        EXPECT_EQ(LargestDifference(frame, first), 0) << scale;

        // Two paints more, so each memory picture has to put back the
        // places lit in it two paints before.
        repainted.Items[2].Selected = false;
        repainted.Render();
        const QImage plain = repainted.Render();
        SkinnedWindow untouched;
        untouched.UseArt(&background, &hover, &selected, scale);
        untouched.Items[3].Label["zh-CN"] = L"■";
        EXPECT_EQ(LargestDifference(plain, untouched.Render()), 0) << scale;
    }
}

// Texts on top of the art are drawn again only where the art under them
// changed or where they themselves changed, came or went; every frame is
// still, to the pixel, the one a first paint draws. Also in a window sized
// by its strips, where the art keeps its size: the frame reaches past the
// art, or the art past the frame.
TEST(SkinnedWindow, TextsOnTopDrawnOnlyWhereNeededLookAsInAFirstPaint)
{
    TheAppData().Language = "zh-CN";
    CBitmap background = Textured(0);
    CBitmap hover = Textured(90);
    CBitmap selected = Textured(170);
    const RECT overKeyAndButton{10, 30, 150, 50};
    const RECT pastTheArt{360, 200, 480, 230};
    struct Step {
        const char* what;
        POINT mouse;
        const wchar_t* caption;
        bool captionSelected;
        const wchar_t* across; // a second caption over the key and the button
        bool acrossShown;
        RECT acrossAt;
    };
    const Step steps[] = {
        {"a first paint", {0, 0}, L"■■", false, L"■ ■ ■ ■", true, overKeyAndButton},
        {"the key lit under the text across", {22, 22}, L"■■", false, L"■ ■ ■ ■", true, overKeyAndButton},
        {"the button lit instead", {102, 22}, L"■■", false, L"■ ■ ■ ■", true, overKeyAndButton},
        {"nothing changed", {102, 22}, L"■■", false, L"■ ■ ■ ■", true, overKeyAndButton},
        {"the text across changed over the lit button", {102, 22}, L"■■", false, L"■ ■ ■", true, overKeyAndButton},
        {"the first caption changed before the one across", {22, 22}, L"■■■■", false, L"■ ■ ■", true,
         overKeyAndButton},
        {"the first caption's colour changed", {22, 22}, L"■■■■", true, L"■ ■ ■", true, overKeyAndButton},
        {"the text across gone", {0, 0}, L"■■■■", true, L"■ ■ ■", false, overKeyAndButton},
        {"the text across back", {22, 22}, L"■■■■", true, L"■ ■ ■", true, overKeyAndButton},
        {"the text across moved past the art's edge", {22, 22}, L"■■■■", true, L"■ ■ ■ ■", true, pastTheArt},
        {"the text across changed there", {0, 0}, L"■■■■", true, L"■ ■", true, pastTheArt},
        {"the text across gone from there", {0, 0}, L"■■■■", true, L"■ ■", false, pastTheArt},
    };
    // Places in the art's pixels, as the items' rectangles.
    const auto apply = [](SkinnedWindow& window, const Step& step) {
        const float scale = window.SkinScale();
        window.MousePoint = {static_cast<int>(step.mouse.x * scale), static_cast<int>(step.mouse.y * scale)};
        window.Items[3].Label["zh-CN"] = step.caption;
        window.Items[3].Selected = step.captionSelected;
        window.Items[3].SelectedTextColor = RGB(255, 0, 0);
        KeyItem& across = window.Items[4];
        across.Id = step.acrossShown ? 66 : 0;
        across.TextOnly = true;
        across.Label["zh-CN"] = step.across;
        across.TextColor = RGB(255, 255, 0);
        across.FontSize = 16;
        const RECT& r = step.acrossAt;
        across.Rect = {static_cast<int>(r.left * scale), static_cast<int>(r.top * scale),
                       static_cast<int>(r.right * scale), static_cast<int>(r.bottom * scale)};
    };
    struct Size {
        const char* what;
        float scale;
        QSize bySize; // what the strips added to the painted size
    };
    const Size sizes[] = {
        {"as painted", 1.0f, QSize(0, 0)},
        {"grown by its strips", 1.0f, QSize(120, 40)},
        {"shrunk by its strips", 1.0f, QSize(-60, -30)},
        {"scaled and grown by its strips", 2.0f, QSize(120, 40)},
    };
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.what);
        SkinnedWindow repainted;
        repainted.UseArt(&background, &hover, &selected, size.scale);
        const QSize shown = repainted.size() + size.bySize;
        repainted.resize(shown);
        for (const Step& step : steps) {
            apply(repainted, step);
            const QImage frame = repainted.Render();
            SkinnedWindow fresh;
            fresh.UseArt(&background, &hover, &selected, size.scale);
            fresh.resize(shown);
            apply(fresh, step);
            EXPECT_EQ(LargestDifference(frame, fresh.Render()), 0) << step.what;
        }
    }
}

// What changed between two pictures is found wherever it is, also in the
// last, narrower column of tiles of a picture whose width is not a whole
// number of tiles.
TEST(SkinnedWindow, ChangedAreasCoverEveryChangedPixelUpToTheEdges)
{
    for (const QSize size : {QSize(64, 40), QSize(70, 45), QSize(20, 10)}) {
        const QImage before = Textured(5).Image().copy(QRect(QPoint(0, 0), size));
        EXPECT_TRUE(PaintBuffers::ChangedAreas(before, before).empty());
        for (const QPoint at : {QPoint(size.width() - 1, 3), QPoint(0, 0), QPoint(size.width() / 2, size.height() - 1),
                                QPoint(size.width() - 1, size.height() - 1)}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " at " << at.x() << ","
                                            << at.y());
            QImage now = before;
            now.setPixel(at, qRgb(1, 2, 3));
            const std::vector<QRect> changed = PaintBuffers::ChangedAreas(now, before);
            ASSERT_FALSE(changed.empty());
            EXPECT_TRUE(std::any_of(changed.begin(), changed.end(), [&](const QRect& r) { return r.contains(at); }));
            for (const QRect& area : changed)
                EXPECT_TRUE(now.rect().contains(area));
        }
    }
}

TEST(SkinnedWindow, ARepaintAfterTheBackgroundPictureChangesShowsTheNewOne)
{
    TheAppData().Language = "zh-CN";
    CBitmap background = Textured(0);
    CBitmap hover = Textured(90);
    CBitmap selected = Textured(170);
    SkinnedWindow window;
    window.UseArt(&background, &hover, &selected, 1.5f);
    window.MousePoint = {window.Items[0].Rect.left + 2, window.Items[0].Rect.top + 2};
    window.Render();
    window.MousePoint = {0, 0};
    window.Render();
    // The same bitmap with another picture, set up again as a window that
    // switches its background does (which also shapes the window anew).
    background = Textured(40);
    window.UseArt(&background, &hover, &selected, 1.5f);
    const QImage frame = window.Render();

    // Set up twice too, so that its items are scaled as often.
    SkinnedWindow fresh;
    fresh.UseArt(&background, &hover, &selected, 1.5f);
    fresh.UseArt(&background, &hover, &selected, 1.5f);
    EXPECT_LE(LargestDifference(frame, fresh.Render()), 1);
}


} // namespace
