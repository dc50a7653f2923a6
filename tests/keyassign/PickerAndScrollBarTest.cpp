// The on-screen keyboard's picks and the skinned scroll bar's auto-repeat,
// both on the fake clock.
#include "app/data/CAppData.h"
#include "app/keyassign/CSkinScrollBar.h"
#include "app/keyassign/QerlDialogVirtual.h"
#include "app/keyassign/VirtualKeyboardIds.h"
#include "app/mainwindow/CQerlApp.h"
#include "tests/keyassign/KeyAssignTestEnvironment.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test builds its own picker or bar and drives time through the base fixture's clock; app is
// the application data the picker reads its starting pick from and writes its picks to.
class Picker : public ::testing::Test, public keyassigntest::DialogFixtureBase {
protected:
    CAppData& app = TheAppData();
    // Gives the centre of the item that shows the given device code by halving its rectangle in
    // integers (left 10, right 31 gives x 20). The code must be one the picker shows, because the
    // index FindKeyItem returns is used directly.
    static POINT KeyCentre(QerlDialogVirtual& picker, int code)
    {
        const KeyItem& key = picker.Items[static_cast<std::size_t>(picker.FindKeyItem(code))];
        return {(key.Rect.left + key.Rect.right) / 2, (key.Rect.top + key.Rect.bottom) / 2};
    }
};

// The pick stored in app before OnInitDialog shows as selected and is named in the line. A click
// on another key moves the selection once its wait runs out, and a full click on the picked key
// clears the pick to 0.
TEST_F(Picker, SingleModeShowsThePickAndReplacesIt)
{
    app.PickedKey = 30;
    QerlDialogVirtual picker;
    picker.PickMode = 1;
    picker.OnInitDialog();
    const int w = picker.FindKeyItem(30);
    EXPECT_EQ(picker.Items[static_cast<std::size_t>(w)].Id, virtualids::kFirstKeyId + 31);
    EXPECT_TRUE(picker.Items[static_cast<std::size_t>(w)].Selected);
    picker.Render();
    EXPECT_EQ(picker.PickedEdit.GetWindowText(), L"Single:" + app.DeviceKeyName(30));

    // OnLButtonUp alone only starts the click wait; the 100 ms advance lets that click act.
    picker.OnLButtonUp(0, KeyCentre(picker, 43));
    clock.Advance(100);
    EXPECT_EQ(app.PickedKey, 43);
    EXPECT_FALSE(picker.Items[static_cast<std::size_t>(w)].Selected);
    picker.ClickAt(KeyCentre(picker, 43));
    EXPECT_EQ(app.PickedKey, 0);
}

// OnInitDialog starts combo mode from an empty combo, whatever count app still held.
TEST_F(Picker, ComboModeKeepsPickOrderAndRefusesASeventh)
{
    QerlDialogVirtual picker;
    picker.PickMode = 2;
    app.PickedComboCount = 3;
    picker.OnInitDialog();
    EXPECT_EQ(app.PickedComboCount, 0);
    for (int code : {43, 60, 58, 60})
        picker.ClickAt(KeyCentre(picker, code));
    // The second click on 60 unpicks it and the later pick closes up, so the order kept is 43, 58
    // with the spare slots at 0.
    EXPECT_EQ(app.PickedComboCount, 2);
    EXPECT_EQ(std::vector<int>(app.PickedCombo, app.PickedCombo + 6), (std::vector<int>{43, 58, 0, 0, 0, 0}));
    for (int code : {2, 3, 4, 5, 6})
        picker.ClickAt(KeyCentre(picker, code));
    // Codes 2 to 5 fill slots 3 to 6; code 6 would be a seventh, so it is refused and stays
    // unselected.
    EXPECT_EQ(app.PickedComboCount, 6);
    EXPECT_FALSE(picker.Items[static_cast<std::size_t>(picker.FindKeyItem(6))].Selected);
}

// Both mouse calls run from a zero-delay timer so they land inside DoModal's loop. The double
// click picks 107 and ends the run with IDOK without any clock advance.
TEST_F(Picker, DoubleClickInSingleModePicksAndConfirms)
{
    app.PickedKey = -1;
    QerlDialogVirtual picker;
    picker.PickMode = 1;
    INT_PTR result = 0;
    QTimer::singleShot(0, [&] {
        const POINT point = KeyCentre(picker, 107);
        picker.OnLButtonUp(0, point);
        picker.OnLButtonDblClk(0, point);
    });
    result = picker.DoModal();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(app.PickedKey, 107);
}

// The picker's one control, the read-only line naming the pick, holds the
// focus while it runs; Esc typed there cancels and Enter confirms, as in any
// dialog.
TEST_F(Picker, EscAndEnterInTheLineOfThePickEndIt)
{
    struct Case {
        int qtKey;
        INT_PTR result;
    };
    // Each pass opens a fresh picker with no pick and clicks key 43 before the key event reaches
    // the line's widget.
    for (const Case c : {Case{Qt::Key_Escape, IDCANCEL}, Case{Qt::Key_Return, IDOK}}) {
        SCOPED_TRACE(c.qtKey);
        app.PickedKey = -1;
        QerlDialogVirtual picker;
        picker.PickMode = 1;
        QTimer::singleShot(0, &picker, [&] {
            picker.ClickAt(KeyCentre(picker, 43));
            QKeyEvent press(QEvent::KeyPress, c.qtKey, Qt::NoModifier);
            QCoreApplication::sendEvent(picker.PickedEdit.Widget(), &press);
            QKeyEvent release(QEvent::KeyRelease, c.qtKey, Qt::NoModifier);
            QCoreApplication::sendEvent(picker.PickedEdit.Widget(), &release);
            // A key that did not end it leaves it to be ended here.
            QTimer::singleShot(0, &picker, [&] { picker.EndDialog(0); });
        });
        EXPECT_EQ(picker.DoModal(), c.result);
    }
}

// A window that counts the scroll notifications of its bar.
class BarOwner : public CWnd {
public:
    BarOwner()
    {
        // The low word of wParam carries the scroll code. Because the lambda captures this, the
        // owner is declared before its bar so it outlives the bar.
        OnMessage(WM_VSCROLL, [this](WPARAM w, LPARAM) {
            codes.push_back(static_cast<int>(w & 0xFFFF));
            return LRESULT{0};
        });
    }
    std::vector<int> codes;
};

TEST_F(Picker, ScrollBarRepeatsAHeldArrowOnTheClock)
{
    BarOwner owner;
    owner.resize(100, 300);
    CSkinScrollBar bar;
    bar.Create(&owner, RECT{0, 0, 12, 200}, 1007);
    bar.SetSkin(&TheApp().ScrollBarBitmap);
    // With this skin a cell is 18 px, so the down arrow of the 200 px bar spans y 182 to 199.
    EXPECT_EQ(bar.CellSize(), 18);
    bar.SetListRange(20, 9);
    EXPECT_EQ(bar.GetScrollInfo().nMax, 28);

    // A press at y 195 hits the down arrow. It sends one SB_LINEDOWN at once, the first repeat
    // after 500 ms, then one every 100 ms.
    bar.OnLButtonDown(0, POINT{5, 195});
    EXPECT_EQ(owner.codes.size(), 1u);
    clock.Advance(499);
    EXPECT_EQ(owner.codes.size(), 1u);
    clock.Advance(1);
    EXPECT_EQ(owner.codes.size(), 2u);
    clock.Advance(100);
    EXPECT_EQ(owner.codes.size(), 3u);
    bar.OnMouseMove(0, POINT{5, 100}); // off the arrow: paused
    clock.Advance(300);
    EXPECT_EQ(owner.codes.size(), 3u);
    // Moving back over the arrow resumes the 100 ms steps, and the release then stops the repeat
    // timer.
    bar.OnMouseMove(0, POINT{5, 195});
    clock.Advance(100);
    EXPECT_EQ(owner.codes.size(), 4u);
    bar.OnLButtonUp(0, POINT{5, 195});
    EXPECT_EQ(clock.RunningTimers(), 0u);
    for (int code : owner.codes)
        EXPECT_EQ(code, SB_LINEDOWN);
}

} // namespace

// A dialog scaled with the screen places its bars thinner or thicker than a
// skin cell: the bar draws its whole skin at the thickness it is given (no
// arrow cut in half, no unpainted band) and its parts are hit where they are
// drawn.
TEST_F(Picker, ScrollBarDrawsAndHitsItsSkinAtTheThicknessItIsPlacedAt)
{
    // Every cell: left half red, right half green.
    constexpr int kCell = 12;
    // The art is nine by three cells of kCell pixels and holds no pure black, so any black pixel
    // in the rendered bar counts as unpainted.
    QImage art(9 * kCell, 3 * kCell, QImage::Format_RGB32);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            art.setPixel(x, y, x % kCell < kCell / 2 ? qRgb(200, 0, 0) : qRgb(0, 200, 0));
    CBitmap skin(art);
    constexpr int kLength = 120;
    // The thicknesses are thinner than, equal to and thicker than a cell. The bar is created a
    // cell wide and then moved to the test thickness.
    for (int thickness : {kCell / 2, kCell, kCell * 3 / 2}) {
        SCOPED_TRACE("thickness " + std::to_string(thickness));
        BarOwner owner;
        owner.resize(100, 300);
        CSkinScrollBar bar;
        bar.Create(&owner, RECT{0, 0, kCell, kLength}, 1007);
        bar.SetSkin(&skin);
        bar.MoveWindow(0, 0, thickness, kLength);
        bar.SetListRange(20, 9);

        const QImage frame = bar.Render();
        ASSERT_EQ(frame.width(), thickness);
        bool unpainted = false;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                unpainted = unpainted || frame.pixel(x, y) == qRgb(0, 0, 0);
        EXPECT_FALSE(unpainted);
        bool red = false, green = false;
        // Row thickness/2 lies inside the top arrow, a square of side thickness. Seeing both red
        // and green there shows the whole cell is scaled to fit, not cropped.
        for (int x = 0; x < thickness; ++x) {
            red = red || qRed(frame.pixel(x, thickness / 2)) > 150;
            green = green || qGreen(frame.pixel(x, thickness / 2)) > 150;
        }
        EXPECT_TRUE(red && green) << "the up arrow shows its whole cell";

        auto pressAt = [&](int y) {
            owner.codes.clear();
            bar.OnLButtonDown(0, POINT{thickness / 2, y});
            bar.OnLButtonUp(0, POINT{thickness / 2, y});
            return owner.codes.empty() ? -1 : owner.codes.front();
        };
        // The hit points sit one pixel on each side of the bottom arrow's edge at kLength −
        // thickness (y 103 and 101 for thickness 18), and one falls inside the top arrow.
        EXPECT_EQ(pressAt(kLength - thickness + 1), kPartLineDown);
        EXPECT_EQ(pressAt(kLength - thickness - 1), kPartPageDown);
        EXPECT_EQ(pressAt(thickness - 1), kPartLineUp);
        EXPECT_EQ(clock.RunningTimers(), 0u);
    }
}
