// The backlight settings dialog driven through its handlers: which layout a
// DeviceType gets, scaling, the rings it paints, and what every click does
// to its colours and CAppData's, with the colour dialog, the progress dialog
// and the multi-key selection answered by the test.
#include "app/backlight/BacklightIds.h"
#include "app/backlight/CQerlDialogBkLightMultiSelect.h"
#include "app/backlight/CQerlDialogBkLightSettings.h"
#include "app/backlight/MultiSelectIds.h"
#include "app/data/CAppData.h"
#include "app/data/DeviceOperations.h"
#include "app/progress/CQerlDialogProgress.h"
#include "platform/gui/ScriptedServices.h"
#include "tests/app/AppTestEnvironment.h"
#include "tests/support/ItemClicks.h"

#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace backlight;
using Triple = std::array<int, 3>;

// Replaces the two modal runs so that a test can answer the progress dialog and the multi-key
// selection without opening a window. It records each operation code and counts the multi-key
// runs.
class TestDialog : public CQerlDialogBkLightSettings {
public:
    using CQerlDialogBkLightSettings::CQerlDialogBkLightSettings;

    // By default every progress run reports IDOK and every multi-key selection is cancelled. Tests
    // swap these lambdas before the click that should reach them.
    std::function<INT_PTR(int)> progress = [](int) { return INT_PTR{IDOK}; };
    std::function<INT_PTR()> multiKey = [] { return INT_PTR{IDCANCEL}; };
    std::vector<int> operations;
    int multiKeyRuns = 0;

protected:
    INT_PTR RunProgress(int operation) override
    {
        // Logs the operation before answering, so tests can check both the order of operations and
        // that none ran at all.
        operations.push_back(operation);
        return progress(operation);
    }
    INT_PTR RunMultiKey() override
    {
        ++multiKeyRuns;
        return multiKey();
    }
};

using testsupport::Centre;

Triple Entry(const int (&e)[3]) { return {e[0], e[1], e[2]}; }

// Each test gets a fresh CAppData and ScriptedServices. Tests feed colourAnswers to the services
// and read back colourDialogs and messageBoxes.
class BacklightDialog : public ::testing::Test {
protected:
    CAppData app;
    ScriptedServices services;

    void SetUp() override
    {
        app.Language = "en-US";
        app.Scale = 1.0f;
        // Gives every slot a distinct pattern of k, 2k and 255 - k so that any copied entry can be
        // recognised: slot 104 holds {104, 208, 151} and slot 108 holds {108, 216, 147}.
        for (int k = 0; k < kKeySlots; ++k) {
            app.KeyLightTable[k][0] = k;
            app.KeyLightTable[k][1] = 2 * k;
            app.KeyLightTable[k][2] = 255 - k;
        }
    }
    std::unique_ptr<TestDialog> Open(int deviceType)
    {
        // DeviceType must be set before construction and OnInitDialog. OnInitDialog is called
        // directly, so no modal loop runs.
        app.DeviceType = deviceType;
        auto dialog = std::make_unique<TestDialog>(app);
        dialog->OnInitDialog();
        return dialog;
    }
    static void Click(TestDialog& dialog, int id) { testsupport::ClickItem(dialog, id); }
    // Releases at a point just inside the lower left corner of the text-only item with this id, so
    // that the caption is hit rather than the button's picture. The test fails if the id has no
    // caption.
    static void ClickCaption(TestDialog& dialog, int id)
    {
        for (const KeyItem& item : dialog.Items)
            if (item.Id == id && item.TextOnly) {
                dialog.OnLButtonUp(0, {item.Rect.left + 1, item.Rect.bottom - 2});
                return;
            }
        FAIL() << "no caption " << id;
    }
    // Colours is indexed by key number, and slot 0 is included.
    static Triple Working(const CQerlDialogBkLightSettings& dialog, int key) { return dialog.Colours[static_cast<std::size_t>(key)]; }
};

} // namespace

TEST_F(BacklightDialog, TakesItsGroupsLayoutAndCAppDatasColours)
{
    // Pairs of DeviceType and key count. For each pair the last key's item must exist and the next
    // id must not.
    const std::pair<int, int> cases[] = {{0, 108}, {4, 108}, {17, 104}, {33, 103}, {44, 99}, {62, 87},
                                         {71, 84}, {78, 84},  {81, 84},  {96, 82},  {104, 68}, {111, 66},
                                         {124, 85}, {131, 100}, {144, 108}};
    for (const auto& [type, keys] : cases) {
        SCOPED_TRACE(type);
        auto dialog = Open(type);
        EXPECT_EQ(dialog->KeyCount(), keys);
        EXPECT_NE(FindItem(dialog->Items, KeyItemId(keys)), nullptr);
        EXPECT_EQ(FindItem(dialog->Items, KeyItemId(keys + 1)), nullptr);
        // Slot 0 holds {0, 0, 255} from the SetUp pattern, so both ends of the table are checked.
        EXPECT_EQ(Working(*dialog, 108), (Triple{108, 216, 147})) << "every entry, not only the model's keys";
        EXPECT_EQ(Working(*dialog, 0), (Triple{0, 0, 255}));
        EXPECT_EQ(dialog->ColourKey(), std::optional<COLORREF>(RGB(1, 3, 255)));
    }
}

TEST_F(BacklightDialog, ScalesRectanglesAndCaptionFontsWithoutTheMainWindowsExtraPixel)
{
    struct Case {
        float scale;
        RECT key1;
        int captionFont;
    };
    // Rectangles are scaled and truncated, with no pixel added. At 1.5, 113 becomes 169.5, which
    // truncates to 169, and 157 becomes 235.5, which truncates to 235. Caption fonts behave the
    // same way: 13 × 1.5 = 19.5 gives 19. At 4.0 the font stops at 49.
    const Case cases[] = {{1.0f, {113, 105, 157, 150}, 13},
                          {1.5f, {169, 157, 235, 225}, 19},
                          {0.5f, {56, 52, 78, 75}, 6},
                          {4.0f, {452, 420, 628, 600}, 49}}; // 52 has no font: the largest
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        app.Scale = c.scale;
        auto dialog = Open(1);
        EXPECT_EQ(FindKey(dialog->Items, 1)->Rect, c.key1);
        for (const KeyItem& item : dialog->Items)
            if (item.TextOnly) {
                EXPECT_EQ(item.FontSize, c.captionFont) << item.Id;
            }
        EXPECT_FALSE(dialog->Render().isNull());
    }
    app.Scale = 1.0f;
    auto xuno = Open(76);
    EXPECT_EQ(xuno->Items[8].FontSize, 19) << "the enlarged canvas's captions";
}

TEST_F(BacklightDialog, ATypeAboveTheLastFamilyShowsTheBareBackgroundAndEscClosesIt)
{
    app.DeviceType = 145;
    TestDialog dialog(app);
    bool openAfterEnter = false;
    int live = -1;
    // Runs once DoModal's loop has started. It counts live items, clicks the empty background,
    // checks that the art shows there, then sends Enter and Escape; Escape ends DoModal with
    // IDCANCEL.
    QTimer::singleShot(0, [&] {
        live = static_cast<int>(std::count_if(dialog.Items.begin(), dialog.Items.end(),
                                              [](const KeyItem& i) { return i.Id > 0; }));
        dialog.OnLButtonUp(0, {600, 300});
        const QImage frame = dialog.Render();
        EXPECT_EQ(frame.pixel(600, 300), apptest::kBackground.rgb());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        CDialog::RouteKeyEvent(&dialog, &enter, VK_RETURN, false);
        // Modal state is read between Enter and Escape, so the check catches Enter closing the
        // dialog.
        openAfterEnter = dialog.IsModalRunning();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        CDialog::RouteKeyEvent(&dialog, &esc, VK_ESCAPE, false);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(openAfterEnter) << "Enter does nothing";
    EXPECT_EQ(dialog.KeyCount(), 0);
}

TEST_F(BacklightDialog, RingsTwoPixelsWideOutsideEachKeyInItsColour)
{
    app.Scale = 1.5f;
    app.KeyLightTable[1][0] = 0x1FF; // only the low eight bits count
    app.KeyLightTable[1][1] = 0;
    app.KeyLightTable[1][2] = 0x80;
    app.KeyLightTable[2][0] = 255; // pure red stays pure here; only the
    app.KeyLightTable[2][1] = 0;   // multi-key selection raises its green
    app.KeyLightTable[2][2] = 0;
    auto dialog = Open(1);
    const QImage frame = dialog->Render();
    // Only the low byte of 0x1FF counts, so key 1's entry gives 255, 0, 128.
    const QRgb ring = qRgb(255, 0, 128);
    const QRgb art = apptest::kBackground.rgb();
    // At 1.5, key 1 is {169, 157, 235, 225}, with right and bottom exclusive. Its ring is
    // therefore columns 167–168 and 235–236 and rows 155–156 and 225–226.
    for (int y = 155; y <= 226; ++y)
        for (int x : {167, 168, 235, 236})
            ASSERT_EQ(frame.pixel(x, y), ring) << x << "," << y;
    for (int x = 169; x <= 234; ++x)
        for (int y : {155, 156, 225, 226})
            ASSERT_EQ(frame.pixel(x, y), ring) << x << "," << y;
    // These points lie just beyond the ring, just inside the key and at its centre; all of them
    // must show plain art.
    for (const POINT p : {POINT{166, 190}, POINT{237, 190}, POINT{200, 154}, POINT{200, 227}, POINT{169, 157},
                          POINT{234, 224}, POINT{200, 190}})
        EXPECT_EQ(frame.pixel(p.x, p.y), art) << p.x << "," << p.y;
    const RECT red = FindItem(dialog->Items, KeyItemId(2))->Rect;
    EXPECT_EQ(frame.pixel(red.left - 1, (red.top + red.bottom) / 2), qRgb(255, 0, 0));
}

// Every key's ring at a scale that does not divide the art evenly: where
// rings of neighbouring keys meet, the later key's is on top; inside the
// keys the art shows.
TEST_F(BacklightDialog, EveryRingAtAFractionalScaleInKeyOrder)
{
    app.Scale = 1.5f;
    for (int type : {1, 75, 141}) {
        SCOPED_TRACE(type);
        auto dialog = Open(type);
        const QImage frame = dialog->Render();
        // Builds the expected frame, with 0 meaning "not checked". qRgb always sets full alpha, so
        // a painted value is never 0.
        std::vector<QRgb> expected(static_cast<std::size_t>(frame.width() * frame.height()), 0);
        const auto paint = [&](int left, int top, int right, int bottom, QRgb colour) {
            // Clips each rectangle to the frame, since a ring may reach past the edge.
            for (int y = std::max(top, 0); y < std::min(bottom, frame.height()); ++y)
                for (int x = std::max(left, 0); x < std::min(right, frame.width()); ++x)
                    expected[static_cast<std::size_t>(y * frame.width() + x)] = colour;
        };
        const QRgb art = apptest::kBackground.rgb();
        for (const KeyItem& item : dialog->Items) {
            // Skips items that are not keys: captions, buttons and ids of 0 or below.
            if (item.Id <= 0 || item.KeyNumber <= 0)
                continue;
            const RECT& r = item.Rect;
            const COLORREF c = dialog->ColourOf(item.KeyNumber);
            // The ring first, then the key's inside as art. Painting in item order lets a later
            // key's ring cover an earlier one's.
            paint(r.left - 2, r.top - 2, r.right + 2, r.bottom + 2, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
            paint(r.left, r.top, r.right, r.bottom, art);
        }
        int checked = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb want = expected[static_cast<std::size_t>(y * frame.width() + x)];
                if (want == 0)
                    continue;
                ++checked;
                ASSERT_EQ(frame.pixel(x, y), want) << x << "," << y;
            }
        // Requires more than 1000 checked pixels per key, so a frame whose expectations were
        // almost all skipped cannot pass.
        EXPECT_GT(checked, 1000 * dialog->KeyCount());
    }
}

TEST_F(BacklightDialog, OnlyTheCloseBoxAndTheButtonsLightUp)
{
    auto dialog = Open(101);
    const QImage plain = dialog->Render();
    const RECT key = FindKey(dialog->Items, 5)->Rect;
    // Render reads MousePoint, so hover is tested by setting it without sending mouse events.
    dialog->MousePoint = Centre(key);
    EXPECT_EQ(dialog->Render(), plain) << "a key";
    const RECT title = dialog->Items[8].Rect;
    dialog->MousePoint = Centre(title);
    EXPECT_EQ(dialog->Render(), plain) << "the title";
    // A button lights up where the pointer rests, checked one pixel inside its top left corner.
    for (int id : {kCloseBox, kReadButton, kMultiKeyButton}) {
        const RECT button = FindItem(dialog->Items, id)->Rect;
        dialog->MousePoint = {button.left + 1, button.top + 1};
        EXPECT_EQ(dialog->Render().pixel(button.left + 1, button.top + 1), apptest::kHover.rgb()) << id;
    }
}

TEST_F(BacklightDialog, AKeyTakesAConfirmedColourStartingFromItsOwn)
{
    auto dialog = Open(21);
    // Answers are used in click order, and nullopt cancels. Key 3 is offered {3, 6, 252} twice
    // because the cancel left it unchanged. Key 104 is offered its own table colour.
    services.colourAnswers = {std::nullopt, RGB(3, 6, 252), RGB(9, 8, 7)};
    Click(*dialog, KeyItemId(3));                  // cancelled
    Click(*dialog, KeyItemId(3));                  // its own colour
    Click(*dialog, KeyItemId(104));                // the last key
    EXPECT_EQ(services.colourDialogs, (std::vector<COLORREF>{RGB(3, 6, 252), RGB(3, 6, 252), RGB(104, 208, 151)}));
    EXPECT_EQ(Working(*dialog, 3), (Triple{3, 6, 252}));
    EXPECT_EQ(Working(*dialog, 104), (Triple{9, 8, 7}));
    EXPECT_EQ(Entry(app.KeyLightTable[104]), (Triple{104, 208, 151})) << "nothing reaches CAppData yet";
    EXPECT_TRUE(dialog->operations.empty());
}

TEST_F(BacklightDialog, SetAllDefaultAndMultiKeyChangeOnlyTheWorkingColours)
{
    auto dialog = Open(51);
    services.colourAnswers = {std::nullopt, RGB(10, 20, 30)};
    // The first answer cancels, so the picture click changes nothing. The caption click then takes
    // 10, 20, 30.
    Click(*dialog, kSetAllButton);
    EXPECT_EQ(Working(*dialog, 7), (Triple{7, 14, 248}));
    ClickCaption(*dialog, kSetAllButton);
    EXPECT_EQ(services.colourDialogs, (std::vector<COLORREF>{RGB(0, 0, 0), RGB(0, 0, 0)})) << "starts at black";
    for (int k : {0, 1, 87, 108})
        EXPECT_EQ(Working(*dialog, k), (Triple{10, 20, 30})) << k;

    // Multi Key hands over an empty selection and the working colours; only
    // a confirmed colour reaches the picked keys.
    app.MultiKeyExchange.SelectedKeys[9] = 1;
    // A stale selection bit and a changed working colour show that the dialog clears SelectedKeys
    // and copies Colours into KeyColours before the selection runs.
    dialog->Colours[9] = {1, 2, 3};
    MultiKeyExchangeRecord seen{};
    dialog->multiKey = [&] {
        seen = app.MultiKeyExchange;
        app.MultiKeyExchange.SelectedKeys[4] = 1;
        app.MultiKeyExchange.SelectedKeys[87] = 1;
        app.MultiKeyExchange.ChosenRed = 200;
        app.MultiKeyExchange.ChosenGreen = 100;
        app.MultiKeyExchange.ChosenBlue = 50;
        return INT_PTR{IDCANCEL};
    };
    Click(*dialog, kMultiKeyButton);
    EXPECT_EQ(std::count(std::begin(seen.SelectedKeys), std::end(seen.SelectedKeys), 1), 0);
    EXPECT_EQ(Entry(seen.KeyColours[9]), (Triple{1, 2, 3}));
    EXPECT_EQ(Entry(seen.KeyColours[108]), (Triple{10, 20, 30}));
    EXPECT_EQ(Working(*dialog, 4), (Triple{10, 20, 30})) << "not confirmed";
    // This second run confirms without setting any Chosen colour. It therefore applies the 200,
    // 100, 50 that the cancelled first run left in MultiKeyExchange.
    dialog->multiKey = [&] {
        app.MultiKeyExchange.SelectedKeys[4] = 1;
        app.MultiKeyExchange.SelectedKeys[87] = 1;
        return INT_PTR{IDOK};
    };
    ClickCaption(*dialog, kMultiKeyButton);
    EXPECT_EQ(dialog->multiKeyRuns, 2);
    EXPECT_EQ(Working(*dialog, 4), (Triple{200, 100, 50}));
    EXPECT_EQ(Working(*dialog, 87), (Triple{200, 100, 50}));
    EXPECT_EQ(Working(*dialog, 5), (Triple{10, 20, 30}));

    // Default turns every working colour black and leaves CAppData's table alone.
    Click(*dialog, kDefaultButton);
    for (int k : {0, 4, 108})
        EXPECT_EQ(Working(*dialog, k), (Triple{0, 0, 0})) << k;
    EXPECT_EQ(Entry(app.KeyLightTable[4]), (Triple{4, 8, 251}));
    EXPECT_TRUE(dialog->operations.empty());
}

TEST_F(BacklightDialog, ReadAndWriteGoThroughTheProgressDialogAndAFailureKeepsBothTables)
{
    auto dialog = Open(1);
    // A working colour that differs from the SetUp pattern, so every later copy in either
    // direction is visible.
    dialog->Colours[2] = {7, 7, 7};

    // A failed read: the progress dialog told the user; nothing changes here.
    dialog->progress = [](int) { return INT_PTR{CQerlDialogProgress::kOperationFailed}; };
    Click(*dialog, kReadButton);
    EXPECT_EQ(Working(*dialog, 2), (Triple{7, 7, 7}));
    EXPECT_EQ(Entry(app.KeyLightTable[2]), (Triple{2, 4, 253}));

    // A failed write: CAppData holds the colours (as before the write), the
    // dialog keeps them to write again.
    Click(*dialog, kWriteButton);
    // Even after the write fails, CAppData holds the working colours.
    EXPECT_EQ(Entry(app.KeyLightTable[2]), (Triple{7, 7, 7}));
    EXPECT_EQ(Working(*dialog, 2), (Triple{7, 7, 7}));

    // A read that worked brings CAppData's colours, all 109 entries.
    dialog->progress = [&](int) {
        app.KeyLightTable[2][0] = 99;
        app.KeyLightTable[0][0] = 42;
        return INT_PTR{IDOK};
    };
    ClickCaption(*dialog, kReadButton);
    EXPECT_EQ(Working(*dialog, 2), (Triple{99, 7, 7}));
    EXPECT_EQ(Working(*dialog, 0), (Triple{42, 0, 255}));
    // Confirms that the progress dialog received each operation code, in click order.
    EXPECT_EQ(dialog->operations, (std::vector<int>{OP_READ_LIGHT, OP_WRITE_LIGHT, OP_READ_LIGHT}));
    EXPECT_TRUE(services.messageBoxes.empty()) << "the dialog shows no message of its own";
}

TEST_F(BacklightDialog, OkKeepsTheColoursCancelAndTheCloseBoxDropThem)
{
    struct Case {
        int id;
        bool caption;
        bool keeps;
    };
    // Covers OK, Cancel and the close box, each by picture and by caption where it has one.
    for (const Case& c : {Case{kOkButton, false, true}, Case{kOkButton, true, true}, Case{kCancelButton, false, false},
                          Case{kCancelButton, true, false}, Case{kCloseBox, false, false}}) {
        SCOPED_TRACE(c.id);
        auto dialog = Open(131);
        dialog->Colours[100] = {1, 1, 1};
        dialog->Colours[108] = {2, 2, 2};
        if (c.caption)
            ClickCaption(*dialog, c.id);
        else
            Click(*dialog, c.id);
        EXPECT_EQ(Entry(app.KeyLightTable[100]), (c.keeps ? Triple{1, 1, 1} : Triple{100, 200, 155}));
        EXPECT_EQ(Entry(app.KeyLightTable[108]), (c.keeps ? Triple{2, 2, 2} : Triple{108, 216, 147}));
        EXPECT_TRUE(dialog->operations.empty());
        // Restores the two changed entries so the next case starts from the SetUp pattern.
        app.KeyLightTable[100][0] = 100;
        app.KeyLightTable[100][1] = 200;
        app.KeyLightTable[100][2] = 155;
        app.KeyLightTable[108][0] = 108;
        app.KeyLightTable[108][1] = 216;
        app.KeyLightTable[108][2] = 147;
    }
}

TEST_F(BacklightDialog, MultiKeyGivesTheKeysPickedInTheSelectionItsColour)
{
    // The real dialog is used, not TestDialog, so the multi-key selection opens modally and is
    // found through ActiveModal.
    app.DeviceType = 71; // Yelk: the selection's keys lie elsewhere than the dialog's
    CQerlDialogBkLightSettings dialog(app);
    dialog.OnInitDialog();
    services.colourAnswers = {RGB(5, 6, 7)};
    // Picks keys 3 and 84, then clicks the selection's Set Color button, which takes the one
    // scripted colour answer.
    QTimer::singleShot(0, [&] {
        auto* selection = dynamic_cast<CQerlDialogBkLightMultiSelect*>(CDialog::ActiveModal());
        ASSERT_NE(selection, nullptr);
        for (int key : {3, 84})
            selection->OnLButtonUp(0, Centre(FindKey(selection->Items, key)->Rect));
        selection->OnLButtonUp(0, Centre(FindItem(selection->Items, multiselect::kSetColorButton)->Rect));
    });
    dialog.OnLButtonUp(0, Centre(FindItem(dialog.Items, kMultiKeyButton)->Rect));
    EXPECT_EQ(Working(dialog, 3), (Triple{5, 6, 7}));
    EXPECT_EQ(Working(dialog, 84), (Triple{5, 6, 7}));
    // Key 4 was not picked and keeps its SetUp colour {4, 8, 251}.
    EXPECT_EQ(Working(dialog, 4), (Triple{4, 8, 251}));
    EXPECT_EQ(Entry(app.KeyLightTable[3]), (Triple{3, 6, 252})) << "nothing reaches CAppData yet";
}
