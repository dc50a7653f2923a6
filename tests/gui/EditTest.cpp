/*
 * Checks CEdit inside a dialog. SetWindowText runs the change handler once per call, even when the
 * handler sets the text itself. An edit takes its colours from the dialog's OnCtlColor, and CR LF
 * is kept in a multi-line edit but turned into a space in a single-line one.
 */
#include "platform/gui/CBrush.h"
#include "platform/gui/CDC.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CEdit.h"
#include "tests/gui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

class PanelDialog : public CDialog {
public:
    CBrush dark{RGB(20, 20, 20)};
    // Only control 1001 gets the dark colours. COLORREF is 0x00BBGGRR, so 0x141414 matches the
    // brush's RGB(20,20,20).
    HBRUSH OnCtlColor(CDC* dc, CEdit* control, UINT kind) override
    {
        if (control->GetDlgCtrlID() != 1001)
            return CDialog::OnCtlColor(dc, control, kind);
        dc->SetTextColor(0x006FFF);
        dc->SetBkColor(0x141414);
        return &dark;
    }
};

TEST(Edit, ProgramTextRunsChangeHandlerOnceWithoutRecursion)
{
    PanelDialog dialog;
    CEdit edit;
    ASSERT_TRUE(edit.Create(&dialog, 1002, {}, RECT{0, 0, 80, 20}));
    int runs = 0;
    // The nested SetWindowText inside the handler must not call the handler again, so one outer
    // call leaves runs at 1.
    edit.SetChangeHandler([&] {
        ++runs;
        edit.SetWindowText(L"fixed"); // a handler that rewrites the text
    });
    edit.SetWindowText(L"typed");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(edit.GetWindowText(), L"fixed");
    edit.SetWindowText(L"fixed"); // the same text still counts
    EXPECT_EQ(runs, 2);
}

TEST(Edit, DarkPanelTakesItsColoursAndShowsLineBreaks)
{
    PanelDialog dialog;
    CEdit panel;
    CEdit plain;
    ASSERT_TRUE(panel.Create(&dialog, 1001, {.multiLine = true, .readOnly = true}, RECT{0, 0, 100, 60}));
    ASSERT_TRUE(plain.Create(&dialog, 1003, {}, RECT{0, 70, 100, 90}));
    panel.HideCaret();
    EXPECT_EQ(panel.TextColour(), COLORREF{0x006FFF});
    EXPECT_EQ(panel.BackgroundColour(), COLORREF{0x141414});
    EXPECT_NE(plain.BackgroundColour(), COLORREF{0x141414});

    panel.SetWindowText(L"Key: A\r\nMode: Macro");
    EXPECT_EQ(panel.GetWindowText(), L"Key: A\r\nMode: Macro");
    EXPECT_EQ(panel.Widget()->property("plainText").toString(), QStringLiteral("Key: A\nMode: Macro"));
    plain.SetWindowText(L"a\r\nb");
    EXPECT_EQ(plain.GetWindowText(), L"a b");
}

} // namespace
