// The multi-key colour selection driven through its handlers: opening for
// every group, scaling, the click table with the colour dialog answered by
// the test, the keys that never confirm, the hit test, and what its paint
// shows, with one rendered window per group kept as an artefact.
#include "app/backlight/CQerlDialogBkLightMultiSelect.h"
#include "app/backlight/MultiSelectIds.h"
#include "app/backlight/rules/KeyFrames.h"
#include "app/data/CAppData.h"
#include "app/data/DeviceModels.h"
#include "tests/multiselect/MultiSelectTestEnvironment.h"
#include "tests/support/ItemClicks.h"
#include "tests/support/KeptPictures.h"

#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace multiselect;
using Dialog = CQerlDialogBkLightMultiSelect;
using testsupport::Centre;

// A result no handler gives: the dialog was still open when the test ended it.
constexpr INT_PTR kStillOpen = 77;

class MultiSelect : public ::testing::Test, public multiselecttest::Fixture {
protected:
    CAppData& app = TheAppData();

    // OnInitDialog is called directly, so the items are laid out and can be clicked, hit-tested
    // and rendered without a modal loop. DeviceType is set first because the dialog takes its
    // group from it.
    std::unique_ptr<Dialog> Open(int deviceType)
    {
        app.DeviceType = deviceType;
        auto dialog = std::make_unique<Dialog>(app);
        dialog->OnInitDialog();
        return dialog;
    }
    static void Click(Dialog& dialog, int id) { testsupport::ClickItem(dialog, id); }
    static void ClickKey(Dialog& dialog, int key) { Click(dialog, KeyItemId(key)); }
    // The title and the caption share their ids with the close box and the
    // button listed before them: they are found by their fixed slots.
    static constexpr std::size_t kTitleSlot = 2;
    static constexpr std::size_t kCaptionSlot = 3;
    // Clicks the centre of a fixed slot, for items whose id a lookup by id would resolve to
    // another item.
    static void ClickSlot(Dialog& dialog, std::size_t slot) { dialog.OnLButtonUp(0, Centre(dialog.Items[slot].Rect)); }
    // Builds a Qt key press and routes it with the matching virtual key code, the way a real
    // keystroke reaches the dialog.
    static void Press(Dialog& dialog, Qt::Key key, BYTE vk)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        CDialog::RouteKeyEvent(&dialog, &event, vk, false);
    }
    // Runs the dialog modally for deviceType with actions done inside it; a
    // dialog still open afterwards ends with kStillOpen.
    INT_PTR RunModal(int deviceType, const std::function<void(Dialog&)>& actions)
    {
        app.DeviceType = deviceType;
        Dialog dialog(app);
        // The actions are queued on a zero timer so they run inside DoModal's loop. Any dialog
        // they leave open is ended with kStillOpen so DoModal returns.
        QTimer::singleShot(0, [&] {
            actions(dialog);
            if (dialog.IsModalRunning())
                dialog.EndDialog(static_cast<int>(kStillOpen));
        });
        return dialog.DoModal();
    }
    // OnNcHitTest takes screen coordinates, so the client point is converted first.
    static LRESULT HitTest(Dialog& dialog, int x, int y)
    {
        POINT p{x, y};
        dialog.ClientToScreen(&p);
        return dialog.OnNcHitTest(p);
    }
};

} // namespace

TEST_F(MultiSelect, OpensEveryGroupWithItsKeysAndTheHandedOverColours)
{
    // Every slot gets the pattern (key * 7 + c * 50) % 256. For example, key 108 gives 756 % 256 =
    // 244, 794 % 256 = 26 and 844 % 256 = 76.
    for (int key = 0; key < kKeySlots; ++key)
        for (int c = 0; c < 3; ++c)
            app.MultiKeyExchange.KeyColours[key][c] = (key * 7 + c * 50) % 256;
    // One type per group. The key count must match the family's, and the colours of slots 0, 1 and
    // 108 must be taken over whatever the group's key count.
    for (int type : {2, 6, 12, 22, 33, 43, 52, 56, 62, 72, 76, 82, 92, 96, 102, 106, 112, 122, 132, 142}) {
        SCOPED_TRACE(type);
        auto dialog = Open(type);
        EXPECT_EQ(dialog->KeyCount(), FamilyOf(type)->KeyCount);
        for (int key : {0, 1, 108})
            EXPECT_EQ(dialog->KeyColours[static_cast<std::size_t>(key)],
                      (std::array<int, 3>{(key * 7) % 256, (key * 7 + 50) % 256, (key * 7 + 100) % 256}));
        EXPECT_EQ(dialog->ColourKey(), std::optional<COLORREF>(RGB(1, 3, 255)));
        EXPECT_EQ(dialog->MousePoint, (POINT{0, 0}));
    }

    // Type 145 gives no keys and every item id -1; a click and a render must still complete.
    auto none = Open(145);
    EXPECT_EQ(none->KeyCount(), 0);
    for (const KeyItem& item : none->Items)
        EXPECT_EQ(item.Id, -1);
    none->OnLButtonUp(0, {1215, 20});
    none->Render();
}

// Each case's values are the scale-1 values times the scale, truncated. The close box width, the
// title font of 13 (19.5 to 19, 6.5 to 6) and the 1900 x 720 window follow this. The unwritten
// slot 93 holds -1, which gives -1 at 1.5, -2 at 2 and 0 at 0.5 or 2/3, since -0.5 truncates to 0.
TEST_F(MultiSelect, ScalesEveryItemTruncatingWithNothingAdded)
{
    struct Case {
        float scale;
        RECT closeBox;
        int titleFont;
        RECT unwritten;
        QSize window;
    };
    const Case cases[] = {
        {1.5f, {1807, 13, 1857, 67}, 19, {-1, -1, -1, -1}, {2850, 1080}},
        {0.5f, {602, 4, 619, 22}, 6, {0, 0, 0, 0}, {950, 360}},
        {2.0f / 3.0f, {803, 6, 825, 30}, 8, {0, 0, 0, 0}, {1266, 480}},
        {2.0f, {2410, 18, 2476, 90}, 26, {-2, -2, -2, -2}, {3800, 1440}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        app.Scale = c.scale;
        auto dialog = Open(1);
        EXPECT_EQ(dialog->Items[0].Rect, c.closeBox);
        EXPECT_EQ(dialog->Items[kTitleSlot].FontSize, c.titleFont);
        EXPECT_EQ(dialog->Items[kCaptionSlot].FontSize, c.titleFont);
        EXPECT_EQ(FindKey(dialog->Items, 1)->FontSize, 13) << "only text items' fonts scale";
        EXPECT_EQ(dialog->Items[93].Rect, c.unwritten);
        RECT client{};
        dialog->GetClientRect(&client);
        EXPECT_EQ(QSize(client.right, client.bottom), c.window);
    }
}

// A key click toggles both its item's Selected flag and SelectedKeys in the hand-over. The title
// slot does nothing, while the caption slot opens the colour dialog like its button. With no
// answer queued in services.colourAnswers, the colour dialog counts as cancelled.
TEST_F(MultiSelect, MarksToggleInTheItemsAndTheHandOver)
{
    auto dialog = Open(101);
    auto& marks = app.MultiKeyExchange.SelectedKeys;
    ClickKey(*dialog, 5);
    ClickKey(*dialog, 68);
    ClickKey(*dialog, 5);
    EXPECT_FALSE(FindKey(dialog->Items, 5)->Selected);
    EXPECT_EQ(marks[5], 0) << "marked twice is unmarked";
    EXPECT_TRUE(FindKey(dialog->Items, 68)->Selected);
    EXPECT_EQ(marks[68], 1);
    ClickSlot(*dialog, kTitleSlot);
    ClickSlot(*dialog, kCaptionSlot);
    EXPECT_EQ(services.colourDialogs.size(), 1u) << "the caption lies on its button";
    EXPECT_EQ(services.colourDialogs[0], RGB(0, 0, 0)) << "the colour dialog opens on black";
    EXPECT_TRUE(FindKey(dialog->Items, 68)->Selected) << "a cancelled colour keeps the marks";
}

TEST_F(MultiSelect, OnlyAConfirmedColourEndsWithOk)
{
    app.MultiKeyExchange.ChosenRed = 1;
    app.MultiKeyExchange.ChosenGreen = 2;
    app.MultiKeyExchange.ChosenBlue = 3;
    struct Case {
        const char* what;
        std::function<void(Dialog&)> actions;
        INT_PTR result;
        std::array<int, 3> chosen;
    };
    const Case cases[] = {
        {"colour confirmed",
         [&](Dialog& d) {
             ClickKey(d, 3);
             services.colourAnswers.push_back(RGB(10, 20, 30));
             Click(d, kSetColorButton);
         },
         IDOK, {10, 20, 30}},
        {"colour confirmed with no key marked",
         [&](Dialog& d) {
             services.colourAnswers.push_back(RGB(255, 0, 0));
             ClickSlot(d, kCaptionSlot);
         },
         IDOK, {255, 0, 0}},
        {"colour cancelled", [&](Dialog& d) { Click(d, kSetColorButton); }, kStillOpen, {1, 2, 3}},
        {"close box",
         [&](Dialog& d) {
             ClickKey(d, 3);
             Click(d, kCloseBox);
         },
         IDCANCEL, {1, 2, 3}},
        {"Enter", [&](Dialog& d) { Press(d, Qt::Key_Return, VK_RETURN); }, kStillOpen, {1, 2, 3}},
        {"Enter after a cancelled colour",
         [&](Dialog& d) {
             Click(d, kSetColorButton);
             Press(d, Qt::Key_Return, VK_RETURN);
             d.OnOK();
         },
         kStillOpen, {1, 2, 3}},
        {"Esc", [&](Dialog& d) { Press(d, Qt::Key_Escape, VK_ESCAPE); }, IDCANCEL, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The chosen colour is reset before each case, so a case that never confirms must leave 1,
        // 2, 3 unchanged.
        app.MultiKeyExchange.ChosenRed = 1;
        app.MultiKeyExchange.ChosenGreen = 2;
        app.MultiKeyExchange.ChosenBlue = 3;
        EXPECT_EQ(RunModal(22, c.actions), c.result);
        const MultiKeyExchangeRecord& exchange = app.MultiKeyExchange;
        EXPECT_EQ((std::array<int, 3>{exchange.ChosenRed, exchange.ChosenGreen, exchange.ChosenBlue}), c.chosen);
    }
}

// Type 141's caption lies below its button from y 120 on, so y 119 is client and 120 is caption.
// Points over items are client, and the background is caption.
TEST_F(MultiSelect, HitTestClientOverItemsCaptionOverTextsAndTheBackground)
{
    auto nerva = Open(141);
    struct Case {
        int x;
        int y;
        LRESULT code;
    };
    // Nerva's caption reaches 13 px below its button (870-1010 x 69-120).
    const Case cases[] = {
        {900, 100, HTCLIENT},  {900, 119, HTCLIENT},  {900, 120, HTCAPTION}, {900, 126, HTCAPTION},
        {1009, 132, HTCAPTION}, {900, 40, HTCAPTION}, {1830, 20, HTCLIENT},  {230, 190, HTCLIENT},
        {10, 10, HTCAPTION},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitTest(*nerva, c.x, c.y), c.code) << c.x << "," << c.y;
    // The sizing strips are the last five columns and rows.
    RECT client{};
    nerva->GetClientRect(&client);
    const int w = client.right;
    const int h = client.bottom;
    // Column w - 5 is already a sizing strip while w - 6 is not; the corner gives HTBOTTOMRIGHT.
    const Case strips[] = {{w - 5, 300, HTRIGHT},      {w - 6, 300, HTCAPTION}, {900, h - 5, HTBOTTOM},
                           {w - 1, h - 1, HTBOTTOMRIGHT}, {900, h - 6, HTCAPTION}};
    for (const Case& c : strips)
        EXPECT_EQ(HitTest(*nerva, c.x, c.y), c.code) << c.x << "," << c.y;

    // A hit test also records MousePoint and sets Hover on the key under it; moving to the
    // background clears it.
    HitTest(*nerva, 230, 190);
    EXPECT_TRUE(FindKey(nerva->Items, 1)->Hover);
    EXPECT_EQ(nerva->MousePoint, (POINT{230, 190}));
    HitTest(*nerva, 10, 10);
    EXPECT_FALSE(FindKey(nerva->Items, 1)->Hover);
}

// Frames 2 px wide in each key's colour at every scale, pure red drawn with
// green 1; marked keys and the button under the pointer lit, hovered keys not.
TEST_F(MultiSelect, PaintsFramesMarksAndTheButtonUnderThePointer)
{
    auto& colours = app.MultiKeyExchange.KeyColours;
    // Key 4 gets no colour here and is expected framed in black.
    colours[1][0] = 255;                                     // (255, 0, 0)
    colours[2][0] = 255, colours[2][2] = 1;                  // (255, 0, 1)
    colours[3][0] = 10, colours[3][1] = 20, colours[3][2] = 30;
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        app.Scale = scale;
        auto dialog = Open(71);
        const QImage frame = dialog->Render();
        const struct {
            int key;
            QRgb colour;
        } frames[] = {{1, qRgb(255, 1, 0)}, {2, qRgb(255, 0, 1)}, {3, qRgb(10, 20, 30)}, {4, qRgb(0, 0, 0)}};
        for (const auto& f : frames) {
            const RECT r = FindKey(dialog->Items, f.key)->Rect;
            // The frame covers the two pixels left of the key, right + 1 and the rows above and
            // below, while the key's own top row keeps the background.
            for (int y : {r.top - 2, r.top, r.bottom - 3}) {
                EXPECT_EQ(frame.pixel(r.left - 2, y), f.colour) << f.key;
                EXPECT_EQ(frame.pixel(r.left - 1, y), f.colour) << f.key;
                EXPECT_EQ(frame.pixel(r.right + 1, y), f.colour) << f.key;
            }
            EXPECT_EQ(frame.pixel(Centre(r).x, r.top - 1), f.colour) << f.key;
            EXPECT_EQ(frame.pixel(Centre(r).x, r.bottom), f.colour) << f.key;
            EXPECT_EQ(frame.pixel(Centre(r).x, r.top), testsupport::kPlainBackground.rgb()) << "the frame lies outside";
        }

        // Setting only the pointer lights nothing; after the click marks key 5, the same pixel is
        // lit.
        const POINT onKey = Centre(FindKey(dialog->Items, 5)->Rect);
        dialog->MousePoint = onKey;
        EXPECT_EQ(dialog->Render().pixel(onKey.x, onKey.y), testsupport::kPlainBackground.rgb()) << "hover lights no key";
        ClickKey(*dialog, 5);
        EXPECT_EQ(dialog->Render().pixel(onKey.x, onKey.y), testsupport::kPlainLit.rgb());
        // Left of the caption, which starts inside the button.
        const RECT button = FindItem(dialog->Items, kSetColorButton)->Rect;
        // The pointer is placed near the button's left and bottom, outside the caption, so the lit
        // pixel is the button's own.
        dialog->MousePoint = {button.left + 2, button.bottom - 3};
        EXPECT_EQ(dialog->Render().pixel(button.left + 2, button.bottom - 3), testsupport::kPlainLit.rgb());
    }
}

// Past the application's 49 fonts a text takes the largest.
TEST_F(MultiSelect, TextsAtScaleFourUseTheLargestFont)
{
    app.Scale = 4.0f;
    auto dialog = Open(81);
    const KeyItem& title = dialog->Items[kTitleSlot];
    // At scale 4 the title font is 13 * 4 = 52.
    ASSERT_EQ(title.FontSize, 52);
    const QImage frame = dialog->Render();
    int top = title.Rect.bottom;
    int bottom = title.Rect.top;
    // Finds the top and bottom rows of the strongly red pixels in the title, the height of the
    // drawn text.
    for (int y = title.Rect.top; y < title.Rect.bottom; ++y)
        for (int x = title.Rect.left; x < title.Rect.right; ++x)
            if (qRed(frame.pixel(x, y)) > 150) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GT(bottom - top, 30) << "drawn in a font of 49 pixels, not a small default";
    EXPECT_LT(bottom - top, 52);
}

// One variant of each group with the bundle's art: every key framed, a marked
// key lit, the window kept as an artefact.
TEST_F(MultiSelect, EveryGroupsWindowWithItsArt)
{
    for (int type : {1, 21, 31, 41, 51, 71, 75, 81, 91, 101, 111, 121, 131, 141}) {
        SCOPED_TRACE(type);
        // Art is installed per group before the dialog is opened, so the render uses that group's
        // pictures.
        multiselecttest::InstallGeneratedArt(type);
        // Green 255 for every key, so a frame pixel of pure green shows the key was framed.
        for (int key = 1; key < kKeySlots; ++key)
            app.MultiKeyExchange.KeyColours[key][1] = 255;
        auto dialog = Open(type);
        const QImage plain = dialog->Render();
        for (int key = 1; key <= dialog->KeyCount(); ++key) {
            const RECT r = FindKey(dialog->Items, key)->Rect;
            ASSERT_EQ(plain.pixel(r.left - 1, r.top), qRgb(0, 255, 0)) << key;
        }
        const RECT key2 = FindKey(dialog->Items, 2)->Rect;
        ClickKey(*dialog, 2);
        const QImage marked = dialog->Render();
        int lit = 0;
        for (int y = key2.top; y < key2.bottom; ++y)
            for (int x = key2.left; x < key2.right; ++x)
                lit += marked.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
        // More than a quarter of key 2's pixels must change once it is marked.
        EXPECT_GT(lit, key2.Width() * key2.Height() / 4) << "a marked key is lit";
        testsupport::KeepPicture(marked, "multiselect", type);
    }
}
