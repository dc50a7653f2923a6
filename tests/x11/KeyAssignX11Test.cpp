// The key assignment dialog in the real program, driven with X11 input: a
// combination recorded right after a new preset is named with Enter, written
// and read back, a recorded macro, keys beyond the main block captured, Esc
// typed at once after a click on OK, and keys typed after the name editor
// closes, each written to the simulated keyboard and checked there.
#include "app/keyassign/KeyMapIds.h"
#include "app/mainwindow/MainWindowIds.h"
#include "app/skin/KeyItem.h"
#include "app/skin/layouts/ItemScaling.h"
#include "tests/sim/SimTestSupport.h"
#include "tests/x11/X11Session.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace keymap;
using x11test::Window;
using x11test::X11Session;

// Device codes of the catalogue.
constexpr int kCodeA = 43;
constexpr int kCodeB = 60;
constexpr int kCodeLCtrl = 67;
constexpr int kCodeF13 = 210;

// The main window's write-keys button and the key the tests assign (F1).
constexpr int kWriteKeys = mainids::kWriteKeysButton;
constexpr int kKeyNumber = 2;
constexpr int kKeyItem = KeyItemId(kKeyNumber);

using simtest::Record;

bool Green(unsigned rgb) { return ((rgb >> 8) & 0xFF) > 180 && (rgb >> 16) < 90 && (rgb & 0xFF) < 90; }
// The edits' text colour (255, 111, 0) and its blends into their dark
// background; the amber edge of a selected row (232, 144, 40) is not it.
bool Orange(unsigned rgb)
{
    const unsigned r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return r > 150 && b < 24 && g * 100 > r * 36 && g * 100 < r * 50;
}

// The rename box: its text, or the selection over the suggested name.
bool RenameBox(unsigned rgb)
{
    const unsigned r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return Orange(rgb) || (b > 150 && r < 100 && g > 100 && g < 180);
}

// The edit under the combination text area.
constexpr RECT kComboText{380, 139, 521, 192};

class KeyAssignX11 : public ::testing::Test {
protected:
    X11Session session;
    Window main;
    Window dialog;

    void OpenDialog()
    {
        main = session.StartAndDeclineRead();
        ReopenDialog();
    }

    // The dialog again, from the same key of the main window.
    void ReopenDialog()
    {
        const auto before = session.Windows();
        session.ClickItem(main, session.MainItemRect(kKeyItem));
        dialog = session.WaitForNewWindow("key dialog", before);
        session.WaitForFocus("key dialog", dialog);
    }

    void ClickItem(int id) { session.ClickItem(dialog, session.KeyMapItemRect(id)); }
    bool Shows(int id, bool (*colour)(unsigned))
    {
        return session.AnyPixel(dialog, session.KeyMapItemRect(id), colour);
    }
    void WaitForGreen(const std::string& what, int captionId)
    {
        session.WaitUntil(what, [&] { return Shows(captionId, Green); });
    }

    // New on a page opens the box that names the preset over its first row;
    // gives back that row.
    RECT NewPresetBeingNamed(int newItem, int firstRow)
    {
        ClickItem(newItem);
        const RECT row = session.KeyMapItemRect(firstRow);
        session.WaitUntil("the rename box", [&] { return session.AnyPixel(dialog, row, RenameBox); });
        return row;
    }
    void WaitForTheRenameBoxToClose(const RECT& row)
    {
        session.WaitUntil("the rename box to close", [&] { return !session.AnyPixel(dialog, row, RenameBox); });
    }

    // OK closes the dialog; the main window's write sends every key.
    void ConfirmAndWrite(const sim::Report& expected, int layer = 1)
    {
        ClickItem(kOk);
        session.WaitForWindowGone("key dialog", dialog);
        WriteAndExpect(expected, layer);
    }

    void WriteAndExpect(const sim::Report& expected, int layer = 1)
    {
        // The write runs before its dialog is on screen: a click meant for
        // the main window must wait until that dialog has come and gone.
        const auto before = session.Windows();
        session.ClickItem(main, session.MainItemRect(kWriteKeys));
        const Window progress = session.WaitForNewWindow("the progress dialog", before);
        session.WaitForWindowGone("the progress dialog", progress);
        session.WaitUntil("the key's record on the keyboard", [&] {
            return session.Keyboard().KeyRecord(layer, kKeyNumber) == std::vector<sim::Report>{expected};
        });
    }
};

TEST_F(KeyAssignX11, CombinationRecordedAfterANewPresetIsNamedWithEnter)
{
    OpenDialog();
    ClickItem(kComboMark);
    WaitForGreen("combination mode", kComboCaption);
    const RECT firstRow = NewPresetBeingNamed(kComboNew, kComboRow);
    session.Type("mine");
    session.Tap(XK_Return);
    WaitForTheRenameBoxToClose(firstRow);

    ClickItem(kComboRecord);
    WaitForGreen("Stop Rec", kComboRecordBusy);
    session.Chord({XK_Control_L, XK_a});
    session.WaitUntil("the captured keys", [&] { return session.AnyPixel(dialog, kComboText, Orange); });
    ConfirmAndWrite(Record({0x00, 0xF0, 1, kKeyNumber, 0, 2, kCodeLCtrl, kCodeA}));

    // The program forgets the key (Clear, OK); reading the keyboard brings
    // the combination back.
    ReopenDialog();
    ClickItem(kClear);
    WaitForGreen("single mode", kSingleCaption);
    ClickItem(kOk);
    session.WaitForWindowGone("key dialog", dialog);
    const auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kReadAllButton));
    const Window progress = session.WaitForNewWindow("the progress dialog", before);
    session.WaitForWindowGone("the progress dialog", progress);
    ReopenDialog();
    WaitForGreen("combination mode", kComboCaption);
    session.WaitUntil("the combination read back", [&] { return session.AnyPixel(dialog, kComboText, Orange); });
}

TEST_F(KeyAssignX11, MacroRecordedFromTheKeyboard)
{
    OpenDialog();
    ClickItem(kMacroTab);
    const RECT firstRow = NewPresetBeingNamed(kMacroNew, kMacroRow);
    session.Tap(XK_Return);
    WaitForTheRenameBoxToClose(firstRow);
    // Automatic delay: the record holds the codes, whatever the typing speed.
    ClickItem(kAutoDelay);
    ClickItem(kMacroRecord);
    WaitForGreen("Stop Rec", kMacroRecordBusy);
    session.Tap(XK_a);
    session.Tap(XK_b);
    const RECT lastStep = session.KeyMapItemRect(kStepRow + 3);
    session.WaitUntil("four steps", [&] {
        return session.AnyPixel(dialog, lastStep, [](unsigned rgb) { return (rgb & 0xFF) > 150; });
    });
    ClickItem(kMacroRecord); // ends the recording
    session.WaitUntil("Record again", [&] { return !Shows(kMacroRecordBusy, Green); });
    // Kind 2 played once, common delay 30, codes only: A down, A up, B down, B up.
    ConfirmAndWrite(Record({0x00, 0xF0, 1, kKeyNumber, 2, 1, 0, 0, 30, 0, 4, kCodeA, kCodeA, kCodeB, kCodeB}));
}

TEST_F(KeyAssignX11, KeysBeyondTheMainBlockAreCaptured)
{
    OpenDialog();
    // F13 as the single key.
    ClickItem(kSingleRecord);
    WaitForGreen("Stop Rec", kSingleRecordBusy);
    session.Tap(XK_F13);
    ClickItem(kSingleRecord);
    session.WaitUntil("Record again", [&] { return !Shows(kSingleRecordBusy, Green); });
    ConfirmAndWrite(Record({0x00, 0xF0, 1, kKeyNumber, 0, 1, kCodeF13}));

    // The mail key in a combination: it has a name but no device code, so it
    // travels as code 0 beside B.
    ReopenDialog();
    ClickItem(kComboMark);
    WaitForGreen("combination mode", kComboCaption);
    const RECT firstRow = NewPresetBeingNamed(kComboNew, kComboRow);
    ClickItem(kComboRow + 1); // a click beside the rename box closes it
    WaitForTheRenameBoxToClose(firstRow);
    ClickItem(kComboRecord);
    WaitForGreen("Stop Rec", kComboRecordBusy);
    session.Tap(XF86XK_Mail);
    session.Tap(XK_b);
    session.WaitUntil("the captured keys", [&] { return session.AnyPixel(dialog, kComboText, Orange); });
    ConfirmAndWrite(Record({0x00, 0xF0, 1, kKeyNumber, 0, 2, 0, kCodeB}));
}

// Esc typed at once after a click on OK, while the click still waits out
// its double-click time: OK acts first, so the key keeps its assignment.
TEST_F(KeyAssignX11, EscRightAfterOkKeepsTheAssignment)
{
    OpenDialog();
    ClickItem(kSingleRecord);
    WaitForGreen("Stop Rec", kSingleRecordBusy);
    session.Tap(XK_b);
    ClickItem(kSingleRecord);
    session.WaitUntil("Record again", [&] { return !Shows(kSingleRecordBusy, Green); });
    session.DoAndWaitForWindowGone("key dialog", dialog, [&] {
        ClickItem(kOk);
        session.Tap(XK_Escape);
    });
    WriteAndExpect(Record({0x00, 0xF0, 1, kKeyNumber, 0, 1, kCodeB}));
}

// The click that closes a name editor is no click, and the field that had
// the focus is gone: keys typed next change no field, on either page, until
// the user clicks into one.
TEST_F(KeyAssignX11, KeysTypedAfterTheNameEditorClosesChangeNoField)
{
    OpenDialog();
    ClickItem(kComboMark);
    WaitForGreen("combination mode", kComboCaption);
    const RECT comboRow = NewPresetBeingNamed(kComboNew, kComboRow);
    session.Type("c");
    ClickItem(kComboRecord);
    WaitForTheRenameBoxToClose(comboRow);
    ClickItem(kMacroTab);
    session.Type("2");

    const RECT macroRow = NewPresetBeingNamed(kMacroNew, kMacroRow);
    session.Type("m");
    ClickItem(kMacroRecord);
    WaitForTheRenameBoxToClose(macroRow);
    session.Type("xyz2");

    // A macro to write: automatic delay, A typed once.
    ClickItem(kAutoDelay);
    ClickItem(kMacroRecord);
    WaitForGreen("Stop Rec", kMacroRecordBusy);
    session.Tap(XK_a);
    session.WaitUntil("two steps", [&] {
        return session.AnyPixel(dialog, session.KeyMapItemRect(kStepRow + 1),
                                [](unsigned rgb) { return (rgb & 0xFF) > 150; });
    });
    ClickItem(kMacroRecord);
    session.WaitUntil("Record again", [&] { return !Shows(kMacroRecordBusy, Green); });

    // Times Play, where the dialog puts it for its Chinese texts: a click
    // into it and a digit typed at its end still change it.
    const float s = session.DialogScale();
    const int left = ScaledLength(470, s), top = ScaledLength(112, s) + 1;
    session.ClickItem(dialog, RECT{left, top, left + ScaledLength(36, s), top + ScaledLength(18, s) + 1});
    session.Tap(XK_End);
    session.Type("2");
    // Kind 2 played 12 times (it read 1), common delay 30: A down, A up.
    ConfirmAndWrite(Record({0x00, 0xF0, 1, kKeyNumber, 2, 12, 0, 0, 30, 0, 2, kCodeA, kCodeA}));
}

} // namespace
