// The key assignment dialog driven through its handlers: opening per
// KeyMode, OK per page, capture and recording with the hook, the ends of the
// dialog, Enter, the inline editor, the step menu and the picker hand-over.
#include "app/data/CAppData.h"
#include "app/keyassign/CQerlDialogKeyMapSettings.h"
#include "app/keyassign/KeyMapIds.h"
#include "app/keyassign/rules/FunctionCatalogPages.h"
#include "app/keyassign/rules/KeyCapture.h"
#include "device/KeshKBHWI.h"
#include "tests/keyassign/KeyAssignTestEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace keymap;

using Steps = std::vector<std::wstring>;

// Builds a step list with a nine-row view from the texts in order, all written with the same row
// argument, then moves view and cursor back to the top so a dialog opened on it starts at the
// first step.
CPagedList ListOf(const Steps& texts)
{
    CPagedList list;
    list.SizeOfView = 9;
    for (const auto& text : texts)
        list.SetRowText(200000, text);
    list.ViewStartAt = 0;
    list.CursorPos = 0;
    return list;
}

// Builds a preset list of named presets, each name written as a row and then given its steps as a
// child at the cursor, which is the row the name was just written to; unlike ListOf it leaves
// SizeOfView as constructed.
CPagedList PresetsOf(const std::vector<std::pair<std::wstring, Steps>>& presets)
{
    CPagedList list;
    for (const auto& [name, steps] : presets) {
        list.SetRowText(200000, name);
        list.SetRowChild(list.CursorPos, ListOf(steps));
    }
    list.ViewStartAt = 0;
    list.CursorPos = 0;
    return list;
}

// A dialog whose on-screen keyboard answers from the test.
class Dialog : public CQerlDialogKeyMapSettings {
public:
    // The default answers every picker call with IDCANCEL, so a test that never sets picker sees
    // the on-screen keyboard cancelled and nothing picked.
    std::function<INT_PTR(int)> picker = [](int) { return INT_PTR{IDCANCEL}; };

protected:
    INT_PTR RunPicker(int pickMode) override { return picker(pickMode); }
};

class KeyMapDialog : public ::testing::Test, public keyassigntest::DialogFixtureBase {
protected:
    CAppData& app = TheAppData();

    // OnInitDialog is called directly, without a modal run, so the dialog fills its state from
    // TheAppData as it stands: key 30 and level 0 unless the test changed them first.
    std::unique_ptr<Dialog> Open()
    {
        auto dialog = std::make_unique<Dialog>();
        dialog->OnInitDialog();
        return dialog;
    }
    // A missing item records a failure and gives a point off every item, so the following click
    // lands on nothing instead of dereferencing null.
    static POINT Centre(Dialog& dialog, int id)
    {
        const KeyItem* item = dialog.Item(id);
        EXPECT_NE(item, nullptr) << id;
        return item ? POINT{(item->Rect.left + item->Rect.right) / 2, (item->Rect.top + item->Rect.bottom) / 2}
                    : POINT{-100, -100};
    }
    static void Click(Dialog& dialog, int id) { dialog.ClickAt(Centre(dialog, id)); }
    // Posts the key straight to the dialog as its hook message, with the encoded press or release
    // and extended flag, so no system hook or real keyboard is involved.
    static void Key(Dialog& dialog, int vk, bool up, bool extended = false)
    {
        dialog.SendMessage(WM_HOOK_KEY, EncodeHookWParam(vk, up, false), EncodeHookLParam(extended));
    }
    // The expected step texts are built from the application's own key names rather than written
    // out, so these tests do not depend on the catalogue's wording.
    std::wstring Name(int code, bool direction) const { return app.KeyCodeName(code, direction); }
    // Types text into an edit as the keyboard would, at its cursor.
    static void Type(CEdit& edit, const QString& text)
    {
        // Each character goes as a press event with text to the edit's widget, so the widget's own
        // input filtering decides what arrives; no release is sent.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit.Widget(), &press);
        }
    }
    // Goes through the clipboard and QLineEdit::paste, so pasted text meets the same filter as
    // typed text; a widget that is not a QLineEdit gets nothing.
    static void Paste(CEdit& edit, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        if (auto* line = qobject_cast<QLineEdit*>(edit.Widget()))
            line->paste();
    }
};

TEST_F(KeyMapDialog, OpensOnThePageOfTheKeyMode)
{
    struct Case {
        int mode, code;
        int page;
        bool single;
    };
    // Pages follow the mode: 0 to 2 open page 1 (2 with the combination mark instead of the single
    // mark), 3 opens 2, 4 opens 3, and 5 to 8 open the catalogue pages 4 to 7 holding the code.
    const Case cases[] = {
        {0, 0, 1, true}, {1, 2, 1, true}, {2, 0, 1, false}, {3, 0, 2, true}, {4, 0, 3, true},
        {5, 110, 4, true}, {6, 199, 5, true}, {7, 156, 6, true}, {8, 76, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        app.Mode[30][0] = c.mode;
        app.HWCode[30][0] = c.code;
        app.ComboKey[30][0] = ListOf({L"A"});
        auto dialog = Open();
        EXPECT_EQ(dialog->CurrentPage, c.page);
        EXPECT_EQ(dialog->State.SingleMode, c.single ? 1 : 0);
        EXPECT_EQ(dialog->Item(kSingleMark)->Selected, c.single);
        EXPECT_EQ(dialog->Item(kComboCaption)->Selected, !c.single);
        // The single mark's caption shows only on a key that is a single
        // key or none; the other pages leave it as the table has it.
        EXPECT_EQ(dialog->Item(kSingleCaption)->Selected, c.mode <= 1);
        // Only mode 1 turns its device code into a key code: HWCode 2 becomes DeviceToKeyCode[2];
        // every other mode leaves no single key (-1).
        EXPECT_EQ(dialog->State.SingleKey, c.mode == 1 ? app.DeviceToKeyCode[2] : -1);
        const int chosen[] = {dialog->State.ChosenMedia, dialog->State.ChosenMouse, dialog->State.ChosenFunction,
                              dialog->State.ChosenPower};
        // chosen[page - 4] is the choice of catalogue page 4, 5, 6 or 7; for example mode 6 with
        // code 199 opens page 5, so ChosenMouse is 199 and the other three are -1.
        for (int page = 4; page <= 7; ++page)
            EXPECT_EQ(chosen[page - 4], c.page == page ? c.code : -1);
        EXPECT_FALSE(dialog->HookInstalled());
        // The paint moves the state into the items without touching CAppData.
        dialog->Render();
    }
    EXPECT_EQ(app.PredefinedMacro.Count(), 0); // the "default" preset stays in the dialog
}

TEST_F(KeyMapDialog, ACatalogueTipWaitsItsDelayAndStaysThroughRepaints)
{
    app.Mode[30][0] = 0;
    auto dialog = Open();
    // SwitchPage takes an index one below the page shown: index 3 brings up catalogue page 4.
    dialog->SwitchPage(3);
    ASSERT_EQ(dialog->CurrentPage, 4);
    const int entry = CatalogueEntryRange(4).first;
    dialog->MousePoint = Centre(*dialog, entry);
    dialog->Render();
    // The tip runs on the fake clock: nothing is shown on the repaint, one tip once the clock
    // moves 300 ms with the pointer still on the entry.
    EXPECT_TRUE(services.toolTips.empty()) << "shown before the pointer rested";
    clock.Advance(300);
    ASSERT_EQ(services.toolTips.size(), 1u);
    EXPECT_EQ(services.toolTips[0], dialog->Item(entry)->TipFor(app.Language));
    dialog->Render();
    clock.Advance(300);
    dialog->Render();
    EXPECT_EQ(services.toolTips.size(), 1u) << "repaints hid the tip and showed it again";
    EXPECT_TRUE(services.toolTipShown);

    // The next entry's tip waits again; off the entries the tip goes at once.
    dialog->MousePoint = Centre(*dialog, entry + 1);
    dialog->Render();
    EXPECT_FALSE(services.toolTipShown);
    clock.Advance(300);
    EXPECT_EQ(services.toolTips.size(), 2u);
    dialog->MousePoint = POINT{-1, -1};
    dialog->Render();
    EXPECT_FALSE(services.toolTipShown);
}

TEST_F(KeyMapDialog, OkWritesThePageShowing)
{
    app.PredefinedMacro = PresetsOf({{L"m1", {L"A Down", L"<10 ms>", L"A UP"}}});
    struct Case {
        const char* name;
        std::function<void(Dialog&)> choose;
        int mode, code;
    };
    // A code of -1 stands for the device code of the entry clicked; clicking an entry a second
    // time, or Clear after choosing, leaves the key unassigned (mode 0, code 0).
    const Case cases[] = {
        {"single key", [](Dialog& d) { d.State.SingleKey = TheAppData().DeviceToKeyCode[30]; }, 1, 30},
        {"no single key", [](Dialog& d) { d.State.SingleKey = -1; }, 0, 0},
        {"macro", [](Dialog& d) { Click(d, kMacroTab); }, 3, 0},
        {"media", [](Dialog& d) { Click(d, kMediaTab); Click(d, kFirstMediaEntry); }, 5, -1},
        {"media cleared", [](Dialog& d) { Click(d, kMediaTab); Click(d, kFirstMediaEntry); Click(d, kFirstMediaEntry); }, 0, 0},
        {"power", [](Dialog& d) { Click(d, kPowerTab); Click(d, kFirstPowerEntry); }, 8, -1},
        {"cleared", [](Dialog& d) { Click(d, kPowerTab); Click(d, kFirstPowerEntry); Click(d, kClear); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an unassigned key 30, so a case cannot pass on what the one before
        // it wrote.
        app.Mode[30][0] = 0;
        app.HWCode[30][0] = 0;
        auto dialog = Open();
        c.choose(*dialog);
        int code = c.code;
        if (code < 0) // the code of the entry clicked
            code = dialog->Item(c.mode == 5 ? 401 : 701)->DeviceCode;
        Click(*dialog, kOk);
        EXPECT_EQ(app.Mode[30][0], c.mode);
        EXPECT_EQ(app.HWCode[30][0], code);
        // A macro assignment copies the chosen preset's steps into the key's list, so both must
        // hold the same content.
        if (c.mode == 3) {
            EXPECT_TRUE(app.ComboKey[30][0].IsSameContent(app.PredefinedMacro.Children[0]));
        }
    }
}

TEST_F(KeyMapDialog, OkWithFnFillsTheLevelsOfTheProgramPage)
{
    app.ProgramPage = 1;
    app.CurrentLevel = 4;
    auto dialog = Open();
    Click(*dialog, kFunctionTab);
    dialog->State.ChosenFunction = 156;
    Click(*dialog, kOk);
    // With program page 1 and level 4 current, OK writes the Fn function to levels 3, 4 and 5 of
    // the key; level 0 keeps its mode 0.
    for (int level = 3; level <= 5; ++level) {
        EXPECT_EQ(app.Mode[30][level], 7);
        EXPECT_EQ(app.HWCode[30][level], 156);
    }
    EXPECT_EQ(app.Mode[30][0], 0);
}

TEST_F(KeyMapDialog, AClickActsAfterItsWaitAndADoubleClickOnce)
{
    auto dialog = Open();
    dialog->OnLButtonUp(0, Centre(*dialog, kMacroTab));
    // A single click acts only when its wait has run out: at 199 ms the Macro tab has not switched
    // the page, at 200 ms it has.
    clock.Advance(199);
    EXPECT_EQ(dialog->CurrentPage, 1);
    clock.Advance(1);
    EXPECT_EQ(dialog->CurrentPage, 2);

    dialog->OnLButtonUp(0, Centre(*dialog, kPowerTab));
    // A release followed by a double click on the Power tab still leaves page 2 showing after 300
    // ms.
    dialog->OnLButtonDblClk(0, Centre(*dialog, kPowerTab));
    clock.Advance(300);
    EXPECT_EQ(dialog->CurrentPage, 2);

    // A click on another item during the wait: the waiting one acts first.
    dialog->OnLButtonUp(0, Centre(*dialog, kSingleComboTab));
    clock.Advance(30);
    dialog->OnLButtonUp(0, Centre(*dialog, kComboMark));
    // The Combo mark's click makes the waiting Single/Combo tab act at once (page 1, single mode),
    // while the mark itself waits its own 200 ms before turning single mode off.
    EXPECT_EQ(dialog->CurrentPage, 1);
    EXPECT_EQ(dialog->State.SingleMode, 1);
    clock.Advance(200);
    EXPECT_EQ(dialog->State.SingleMode, 0);
}

TEST_F(KeyMapDialog, RecordsAMacroWithDelaysFromTheHook)
{
    app.PredefinedMacro = PresetsOf({{L"m1", {}}});
    auto dialog = Open();
    Click(*dialog, kMacroTab);
    Click(*dialog, kMacroRecord);
    ASSERT_EQ(dialog->Capture(), CaptureMode::Macro);
    EXPECT_TRUE(platform::KeyboardHookInstalled());

    const int A = 0x41;
    struct Event {
        int advanceMs, vk;
        bool up;
        bool extended;
    };
    // A repeat 120 ms after the press makes no step but restarts the delay clock, so the release
    // 30 ms later gives a 30 ms delay, not 150.
    const Event events[] = {
        {0, A, false, false},
        {120, A, false, false}, // auto-repeat: no step, but the clock restarts
        {30, A, true, false},
        {70000, VK_RETURN, false, true}, // keypad Enter after a long pause
        {5, VK_RETURN, true, true},
    };
    for (const Event& e : events) {
        clock.Advance(static_cast<unsigned>(e.advanceMs));
        Key(*dialog, e.vk, e.up, e.extended);
    }
    // The first OK only stops recording: nothing reaches CAppData until the second OK below.
    Click(*dialog, kOk); // ends the recording only
    EXPECT_EQ(dialog->Capture(), CaptureMode::None);
    EXPECT_FALSE(platform::KeyboardHookInstalled());
    EXPECT_EQ(app.Mode[30][0], 0);

    // Step names add 512 for a release and 256 for an extended key: A up is 0x41 + 512 and keypad
    // Enter down is 13 + 256; the 70000 ms pause is written as 65535 ms, and the list ends with a
    // 50 ms delay after the last release.
    const Steps expected = {Name(A, true), L"<30 ms>", Name(A + 512, true), L"<65535 ms>",
                            Name(13 + 256, true), L"<5 ms>", Name(13 + 256 + 512, true), L"<50 ms>"};
    EXPECT_EQ(dialog->State.CurrentMacro.Texts, expected);
    const ScrollState range = dialog->StepScrollBar.GetScrollInfo();
    // The step bar's range is the step count plus eight, here eight steps giving 16.
    EXPECT_EQ(range.nMax, 8 + 8);

    dialog->Render(); // the repaint stores the closing delay into the preset
    Click(*dialog, kOk);
    // The second OK assigns the macro (mode 3) and both the key and the first preset hold the
    // recorded steps.
    EXPECT_EQ(app.Mode[30][0], 3);
    EXPECT_EQ(app.ComboKey[30][0].Texts, expected);
    EXPECT_EQ(app.PredefinedMacro.Children[0].Texts, expected);
}

TEST_F(KeyMapDialog, CombinationCaptureTakesNewPressesUpToSix)
{
    app.PredefinedCombo = PresetsOf({{L"c1", {}}});
    auto dialog = Open();
    Click(*dialog, kComboMark);
    Click(*dialog, kComboRecord);
    ASSERT_EQ(dialog->Capture(), CaptureMode::Combo);
    // The repeated left Shift counts once; with A to F that makes seven different keys, and the
    // capture keeps the first six, so F is dropped.
    const int keys[] = {VK_LSHIFT, VK_LSHIFT, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46};
    for (int vk : keys)
        Key(*dialog, vk, false);
    Click(*dialog, kComboRow); // ends the capture and stores it into the preset
    EXPECT_FALSE(dialog->HookInstalled());
    ASSERT_EQ(dialog->State.CurrentCombo.Count(), 6);
    EXPECT_EQ(dialog->State.CurrentCombo.Texts[0], Name(VK_LSHIFT, false));
    EXPECT_EQ(dialog->State.ComboPresets.Children[0].Texts, dialog->State.CurrentCombo.Texts);
}

TEST_F(KeyMapDialog, TheHookGoesWithEveryEndOfTheDialog)
{
    app.PredefinedMacro = PresetsOf({{L"m1", {}}});
    struct Case {
        const char* name;
        // The end takes the owning pointer so the destruction case can reset it and let the
        // destructor remove the hook.
        std::function<void(std::unique_ptr<Dialog>&)> end;
    };
    const Case cases[] = {
        {"cancel item", [](std::unique_ptr<Dialog>& d) { Click(*d, kCancel); }},
        {"Esc or close", [](std::unique_ptr<Dialog>& d) { d->OnCancel(); }},
        {"platform OK", [](std::unique_ptr<Dialog>& d) { d->OnOK(); }},
        {"close item", [](std::unique_ptr<Dialog>& d) { Click(*d, kClose); }},
        {"window close", [](std::unique_ptr<Dialog>& d) { d->OnClose(); }},
        {"destruction", [](std::unique_ptr<Dialog>& d) { d.reset(); }},
    };
    // Every way out is tried during both a single-key capture and a macro recording, each on a
    // fresh dialog whose capture installed the hook first.
    for (const bool macro : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (macro ? " macro" : " single"));
            auto dialog = Open();
            if (macro) {
                Click(*dialog, kMacroTab);
                Click(*dialog, kMacroRecord);
            } else {
                Click(*dialog, kSingleRecord);
            }
            ASSERT_TRUE(platform::KeyboardHookInstalled());
            c.end(dialog);
            EXPECT_FALSE(platform::KeyboardHookInstalled());
        }
    }
}

TEST_F(KeyMapDialog, EnterOutsideTheEditorsDoesNothing)
{
    app.PredefinedCombo = PresetsOf({{L"c1", {}}});
    auto dialog = Open();
    dialog->State.SingleKey = app.DeviceToKeyCode[30];
    // Enter is consumed on the dialog and both number edits, yet Mode stays 0 even though a single
    // key was set that an OK would have written as mode 1.
    for (HWND target : {dialog->GetSafeHwnd(), dialog->NumberEdit.GetSafeHwnd(), dialog->DelayEdit.GetSafeHwnd()}) {
        MSG enter{target, WM_KEYDOWN, VK_RETURN, 0};
        EXPECT_TRUE(dialog->PreTranslateMessage(&enter));
    }
    EXPECT_EQ(app.Mode[30][0], 0);

    // In the open rename editor Enter commits the name.
    Click(*dialog, kComboMark);
    // With combinations marked, a click on a preset row opens the rename editor, where Enter is
    // what commits the text.
    Click(*dialog, kComboRow);
    ASSERT_TRUE(dialog->InlineEditActive());
    dialog->InlineEditor.SetWindowText(L"renamed");
    MSG enter{dialog->InlineEditor.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0};
    EXPECT_TRUE(dialog->PreTranslateMessage(&enter));
    EXPECT_FALSE(dialog->InlineEditActive());
    EXPECT_EQ(dialog->State.ComboPresets.Texts[0], L"renamed");
}

TEST_F(KeyMapDialog, TheEditorCommitsToItsEntryBeforeAScroll)
{
    app.PredefinedMacro = PresetsOf({{L"m1", {L"A Down"}}, {L"m2", {L"B Down"}}});
    auto dialog = Open();
    Click(*dialog, kMacroTab);
    Click(*dialog, kMacroRow);
    ASSERT_TRUE(dialog->InlineEditActive());
    dialog->InlineEditor.SetWindowText(L"first");
    // Scrolling the preset list closes the editor and writes its text to m1, the preset it was
    // opened on, though the cursor has moved on to m2, whose steps now show.
    dialog->OnVScroll(SB_LINEDOWN, 0, &dialog->PresetScrollBar);
    EXPECT_FALSE(dialog->InlineEditActive());
    EXPECT_EQ(dialog->State.MacroPresets.Texts, (Steps{L"first", L"m2"}));
    EXPECT_EQ(dialog->State.CurrentMacro.Texts, (Steps{L"B Down"}));
}

TEST_F(KeyMapDialog, TheDelayEditorCommitsToItsStepBeforeAScrollOrAMenuCommand)
{
    app.PredefinedMacro = PresetsOf({{L"m1", {L"A Down", L"<10 ms>", L"A UP", L"<20 ms>", L"B Down"}}});
    auto dialog = Open();
    Click(*dialog, kMacroTab);
    // Two clicks on a step row open the delay editor on that row; row 242 shows step 1 and row 244
    // step 3 of the list as opened.
    auto openOn = [&](int rowId, const wchar_t* typed) {
        Click(*dialog, rowId);
        Click(*dialog, rowId);
        ASSERT_TRUE(dialog->DelayEditActive());
        dialog->InlineEditor.SetWindowText(typed);
    };

    // The scroll moves the cursor onto the last step; the number still goes
    // to the delay the editor was opened on.
    openOn(242, L"77");
    dialog->OnVScroll(SB_THUMBPOSITION, 4, &dialog->StepScrollBar);
    EXPECT_EQ(dialog->State.CurrentMacro.CursorPos, 4);
    EXPECT_FALSE(dialog->DelayEditActive());
    EXPECT_EQ(dialog->State.CurrentMacro.Texts,
              (Steps{L"A Down", L"<77 ms>", L"A UP", L"<20 ms>", L"B Down"}));

    // A menu command on another row commits first, then acts.
    openOn(244, L"5");
    services.menuAnswers = {1147};
    dialog->OnRButtonUp(0, Centre(*dialog, kStepRow));
    EXPECT_FALSE(dialog->DelayEditActive());
    // The commit writes 5 ms into step 3 before the menu acts; the command on the first row then
    // removes A Down together with its following delay, and the preset keeps the result.
    EXPECT_EQ(dialog->State.CurrentMacro.Texts, (Steps{L"A UP", L"<5 ms>", L"B Down"}));
    EXPECT_EQ(dialog->State.MacroPresets.Children[0].Texts, dialog->State.CurrentMacro.Texts);
}

TEST_F(KeyMapDialog, StepMenuDeleteKeepsTheRangeOnTheList)
{
    app.PredefinedMacro = PresetsOf({{L"m1", {L"A Down", L"<10 ms>", L"A UP"}}});
    auto dialog = Open();
    Click(*dialog, kMacroTab);
    services.menuAnswers = {1147};
    // The same answer on row 2 (A UP) removes it with the delay before it, leaving one step, so
    // the range shrinks to 1 + 8.
    dialog->OnRButtonUp(0, Centre(*dialog, kStepRow + 2));
    EXPECT_EQ(dialog->State.CurrentMacro.Texts, (Steps{L"A Down"}));
    EXPECT_EQ(dialog->StepScrollBar.GetScrollInfo().nMax, 1 + 8);
    EXPECT_EQ(dialog->State.MacroPresets.Children[0].Texts, (Steps{L"A Down"}));

    // Answer 1137 puts a press and a release of the left button, each followed by a zero delay, in
    // front of A Down: five steps, range 5 + 8.
    services.menuAnswers = {1137}; // left click before the key step
    dialog->OnRButtonUp(0, Centre(*dialog, kStepRow));
    EXPECT_EQ(dialog->State.CurrentMacro.Texts,
              (Steps{L"Left Key", L"<0 ms>", L"Left Key", L"<0 ms>", L"A Down"}));
    EXPECT_EQ(dialog->StepScrollBar.GetScrollInfo().nMax, 5 + 8);
}

TEST_F(KeyMapDialog, NumberFieldsClampAndStoreIntoThePreset)
{
    app.PredefinedMacro = PresetsOf({{L"m1", {L"A Down"}}});
    auto dialog = Open();
    Click(*dialog, kMacroTab);
    struct Case {
        CEdit* edit;
        const wchar_t* typed;
        const wchar_t* shown;
    };
    // Cycles run from 1 to 255 and an empty field shows 1; 4294967297 is 2^32 + 1, so a value cut
    // to 32 bits would read 1, yet the field shows 255; delays stop at 60000.
    const Case cases[] = {
        {&dialog->NumberEdit, L"300", L"255"},
        {&dialog->NumberEdit, L"", L"1"},
        {&dialog->NumberEdit, L"4294967297", L"255"},
        {&dialog->DelayEdit, L"65000", L"60000"},
    };
    for (const Case& c : cases) {
        c.edit->SetWindowText(c.typed);
        EXPECT_EQ(c.edit->GetWindowText(), c.shown) << c.typed;
    }
    // The preset keeps the last value each field showed: 255 cycles from the overflowing entry,
    // 60000 ms delay.
    EXPECT_EQ(dialog->State.MacroPresets.Children[0].Cycles, 255);
    EXPECT_EQ(dialog->State.MacroPresets.Children[0].Delay, 60000);
}

TEST_F(KeyMapDialog, NumberFieldsTakeDigitsOnlyTypedOrPasted)
{
    app.PredefinedMacro = PresetsOf({{L"m1", {L"A Down"}}});
    auto dialog = Open();
    Click(*dialog, kMacroTab);
    for (CEdit* edit : {&dialog->NumberEdit, &dialog->DelayEdit}) {
        SCOPED_TRACE(edit->GetDlgCtrlID());
        // Enabled and given text first, then the cursor moved to the end so typed and pasted
        // digits follow the 1.
        edit->EnableWindow(TRUE);
        edit->SetWindowText(L"1");
        qobject_cast<QLineEdit*>(edit->Widget())->end(false);
        Type(*edit, QStringLiteral("ab7-+ "));
        EXPECT_EQ(edit->GetWindowText(), L"17");
        Paste(*edit, QStringLiteral("x9"));
        // Pasted text with any non-digit is refused as a whole rather than filtered down to its
        // digits.
        EXPECT_EQ(edit->GetWindowText(), L"17");
        Paste(*edit, QStringLiteral("2"));
        EXPECT_EQ(edit->GetWindowText(), L"172");
    }
    // Both fields end at 172 and each stores it into the first preset, as cycles and as delay.
    EXPECT_EQ(dialog->State.MacroPresets.Children[0].Cycles, 172);
    EXPECT_EQ(dialog->State.MacroPresets.Children[0].Delay, 172);
}

TEST_F(KeyMapDialog, TypingReplacesTheSuggestedNameOfANewPreset)
{
    auto dialog = Open();
    Click(*dialog, kComboMark);
    Click(*dialog, kComboNew);
    ASSERT_TRUE(dialog->InlineEditActive());
    // The suggested name is replaced by the first character typed, so typing Mine gives Mine
    // rather than the suggestion with Mine appended; losing focus commits it.
    EXPECT_EQ(dialog->InlineEditor.GetWindowText(), L"New Combo 1");
    Type(dialog->InlineEditor, QStringLiteral("Mine"));
    dialog->OnEnKillfocusEdit1003();
    EXPECT_EQ(dialog->State.ComboPresets.Texts[0], L"Mine");

    Click(*dialog, kMacroTab);
    Click(*dialog, kMacroNew);
    ASSERT_TRUE(dialog->InlineEditActive());
    Type(dialog->InlineEditor, QStringLiteral("Run"));
    dialog->OnEnKillfocusEdit1003();
    // A new macro preset goes to the end of the list, where the committed name is found.
    EXPECT_EQ(dialog->State.MacroPresets.Texts.back(), L"Run");
}

// A preset list as long as a list may be takes no new preset: New neither
// adds one nor opens the name editor over a preset that is there.
TEST_F(KeyMapDialog, NewAddsNoPresetToAFullList)
{
    // The list is filled to kMaxItems directly, each name with an empty child.
    CPagedList full;
    for (int i = 0; i < CPagedList::kMaxItems; ++i) {
        full.Texts.push_back(L"c" + std::to_wstring(i));
        full.Children.emplace_back();
    }
    app.PredefinedCombo = full;
    auto dialog = Open();
    Click(*dialog, kComboMark);
    Click(*dialog, kComboNew);
    EXPECT_FALSE(dialog->InlineEditActive());
    ASSERT_EQ(dialog->State.ComboPresets.Count(), CPagedList::kMaxItems);
    EXPECT_EQ(dialog->State.ComboPresets.Texts.front(), L"c0");
    EXPECT_EQ(dialog->State.ComboPresets.Texts.back(), L"c" + std::to_wstring(CPagedList::kMaxItems - 1));
}

// A list as long as a list may be scrolls to its last step by the thumb,
// though the thumb's place there passes the 16 bits a scroll message holds.
TEST_F(KeyMapDialog, TheThumbDraggedToTheEndReachesTheLastOfTheMostSteps)
{
    Steps steps(CPagedList::kMaxItems, L"A Down");
    steps.back() = L"Z UP";
    app.PredefinedMacro = PresetsOf({{L"m1", steps}});
    auto dialog = Open();
    Click(*dialog, kMacroTab);
    CSkinScrollBar& bar = dialog->StepScrollBar;
    // The press lands inside the bar, Thickness() + 2 along it, and Dragging confirms a drag has
    // started before the pointer moves.
    const POINT thumb{bar.Thickness() / 2, bar.Thickness() + 2};
    bar.OnLButtonDown(0, thumb);
    ASSERT_TRUE(bar.Dragging());
    // Twice the bar's length is past its end, so the drag must clamp to the last position and
    // still reach index kMaxItems - 1.
    const POINT end{thumb.x, bar.Length() * 2};
    bar.OnMouseMove(0, end);
    bar.OnLButtonUp(0, end);
    const CPagedList& macro = dialog->State.CurrentMacro;
    EXPECT_EQ(macro.ViewStartAt + macro.CursorPos, CPagedList::kMaxItems - 1);
    EXPECT_EQ(macro.GetRowText(macro.CursorPos), L"Z UP");
}

TEST_F(KeyMapDialog, PickerResultsBecomeTheSingleKeyAndTheCombination)
{
    app.PredefinedCombo = PresetsOf({{L"c1", {}}});
    auto dialog = Open();
    dialog->picker = [this](int mode) {
        if (mode == 1) {
            // The dialog clears PickedKey to -1 before running the single-key picker, and maps the
            // device code picked (30) through DeviceToKeyCode.
            EXPECT_EQ(app.PickedKey, -1);
            app.PickedKey = 30;
        } else {
            // Combinations come back as device codes with a count; two codes become two step
            // names, each without direction.
            app.PickedCombo[0] = 55;
            app.PickedCombo[1] = 43;
            app.PickedComboCount = 2;
        }
        return INT_PTR{IDOK};
    };
    Click(*dialog, kSinglePicker);
    EXPECT_EQ(dialog->State.SingleKey, app.DeviceToKeyCode[30]);
    Click(*dialog, kComboMark);
    Click(*dialog, kComboPicker);
    EXPECT_EQ(dialog->State.CurrentCombo.Texts,
              (Steps{Name(app.DeviceToKeyCode[55], false), Name(app.DeviceToKeyCode[43], false)}));

    // A cancelled picker leaves the combination it already had: two steps still.
    dialog->picker = [](int) { return INT_PTR{IDCANCEL}; };
    Click(*dialog, kComboPicker);
    EXPECT_EQ(dialog->State.CurrentCombo.Count(), 2);
}

} // namespace
