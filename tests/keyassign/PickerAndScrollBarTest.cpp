// The on-screen keyboard's picks and the skinned scroll bar's auto-repeat,
// both on the fake clock.
#include "app/data/CAppData.h"
#include "app/keyassign/CSkinScrollBar.h"
#include "app/keyassign/QerlDialogVirtual.h"
#include "app/keyassign/VirtualKeyboardIds.h"
#include "app/mainwindow/CQerlApp.h"
#include "tests/keyassign/KeyAssignTestEnvironment.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

class Picker : public ::testing::Test, public keyassigntest::DialogFixtureBase {
protected:
    CAppData& app = TheAppData();
    static POINT KeyCentre(QerlDialogVirtual& picker, int code)
    {
        const KeyItem& key = picker.Items[static_cast<std::size_t>(picker.FindKeyItem(code))];
        return {(key.Rect.left + key.Rect.right) / 2, (key.Rect.top + key.Rect.bottom) / 2};
    }
};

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

    picker.OnLButtonUp(0, KeyCentre(picker, 43));
    clock.Advance(100);
    EXPECT_EQ(app.PickedKey, 43);
    EXPECT_FALSE(picker.Items[static_cast<std::size_t>(w)].Selected);
    picker.ClickAt(KeyCentre(picker, 43));
    EXPECT_EQ(app.PickedKey, 0);
}

TEST_F(Picker, ComboModeKeepsPickOrderAndRefusesASeventh)
{
    QerlDialogVirtual picker;
    picker.PickMode = 2;
    app.PickedComboCount = 3;
    picker.OnInitDialog();
    EXPECT_EQ(app.PickedComboCount, 0);
    for (int code : {43, 60, 58, 60})
        picker.ClickAt(KeyCentre(picker, code));
    EXPECT_EQ(app.PickedComboCount, 2);
    EXPECT_EQ(std::vector<int>(app.PickedCombo, app.PickedCombo + 6), (std::vector<int>{43, 58, 0, 0, 0, 0}));
    for (int code : {2, 3, 4, 5, 6})
        picker.ClickAt(KeyCentre(picker, code));
    EXPECT_EQ(app.PickedComboCount, 6);
    EXPECT_FALSE(picker.Items[static_cast<std::size_t>(picker.FindKeyItem(6))].Selected);
}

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

// A window that counts the scroll notifications of its bar.
class BarOwner : public CWnd {
public:
    BarOwner()
    {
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
    EXPECT_EQ(bar.CellSize(), 18);
    bar.SetListRange(20, 9);
    EXPECT_EQ(bar.GetScrollInfo().nMax, 28);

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
    bar.OnMouseMove(0, POINT{5, 195});
    clock.Advance(100);
    EXPECT_EQ(owner.codes.size(), 4u);
    bar.OnLButtonUp(0, POINT{5, 195});
    EXPECT_EQ(clock.RunningTimers(), 0u);
    for (int code : owner.codes)
        EXPECT_EQ(code, SB_LINEDOWN);
}

} // namespace
