// OK, Default and the opening state against CAppData; number fields, scroll
// geometry, step-list editing and the picker's hand-over fields.
#include "app/data/CAppData.h"
#include "app/keyassign/rules/AssignmentCommit.h"
#include "app/keyassign/rules/NumberField.h"
#include "app/keyassign/rules/PageSwitching.h"
#include "app/keyassign/rules/ScrollBarGeometry.h"
#include "app/keyassign/rules/StepListEditing.h"
#include "app/keyassign/rules/VirtualKeyboardPick.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a CAppData for one DeviceType. DeviceType is set before InitKeyTables runs, and the
// current key and level are set afterwards. With the defaults, the tests read and write the slot
// Mode[5][0] / HWCode[5][0].
std::unique_ptr<CAppData> App(int deviceType, int key = 5, int level = 0)
{
    auto app = std::make_unique<CAppData>();
    app->DeviceType = deviceType;
    app->InitKeyTables();
    app->CurrentKey = key;
    app->CurrentLevel = level;
    return app;
}

// Builds a list with a nine-row view. Each text is passed to SetRowText with row 20000, in the
// order given, and the tests read the texts back from Texts in that same order.
CPagedList Steps(std::initializer_list<const wchar_t*> texts)
{
    CPagedList list;
    list.SizeOfView = 9;
    for (const wchar_t* t : texts)
        list.SetRowText(20000, t);
    return list;
}

// CommitAssignment writes only the choice for the page passed. Every Chosen field is filled, yet
// each of pages 4 to 7 stores just its own code.
TEST(AssignmentCommit, OkWritesThePageShowing)
{
    struct Case {
        int page;
        int mode;
        int code;
    };
    // Each case pairs a page with the mode it writes and the chosen code it takes. For example,
    // page 5 writes KEYMODE_MOUSE with ChosenMouse 199.
    const Case cases[] = {{4, KEYMODE_MEDIA, 111}, {5, KEYMODE_MOUSE, 199}, {6, KEYMODE_FUNCTION, 150}, {7, KEYMODE_POWER, 76}};
    for (const Case& c : cases) {
        auto app = App(1);
        KeyMapWorkingState state;
        state.ChosenMedia = 111;
        state.ChosenMouse = 199;
        state.ChosenFunction = 150;
        state.ChosenPower = 76;
        CommitAssignment(state, c.page, *app);
        EXPECT_EQ(app->Mode[5][0], c.mode);
        EXPECT_EQ(app->HWCode[5][0], c.code);
        EXPECT_EQ(app->Mode[5][1], 0); // no Fn: one level only
    }

    // From here on, one app and one state are reused, so each commit builds on what the previous
    // one left in slot [5][0] and in the preset lists.
    auto app = App(1);
    app->HWCode[5][0] = 42;
    KeyMapWorkingState state;
    state.ComboPresets = Steps({L"c1"});
    CommitAssignment(state, 1, *app); // single mode without a key
    // Page 1 without a SingleKey clears the mode to 0 but leaves the old HWCode 42 in place. It
    // still stores the combo preset list.
    EXPECT_EQ(app->Mode[5][0], 0);
    EXPECT_EQ(app->HWCode[5][0], 42);
    EXPECT_EQ(app->PredefinedCombo.Texts, std::vector<std::wstring>{L"c1"});

    // Once SingleKey is 'A', page 1 writes KEYMODE_KEY. The code is looked up through
    // KeyToDeviceCode.
    state.SingleKey = 'A';
    CommitAssignment(state, 1, *app);
    EXPECT_EQ(app->Mode[5][0], KEYMODE_KEY);
    EXPECT_EQ(app->HWCode[5][0], app->KeyToDeviceCode[static_cast<int>('A')]);

    // Page 2 copies the current macro's steps into ComboKey and zeroes HWCode. It replaces
    // PredefinedMacro but not PredefinedCombo.
    state.CurrentMacro = Steps({L"A Down", L"<20 ms>", L"A UP"});
    state.MacroPresets = Steps({L"m"});
    CommitAssignment(state, 2, *app);
    EXPECT_EQ(app->Mode[5][0], KEYMODE_MACRO);
    EXPECT_EQ(app->HWCode[5][0], 0);
    EXPECT_EQ(app->ComboKey[5][0].Texts, state.CurrentMacro.Texts);
    EXPECT_EQ(app->PredefinedMacro.Texts, std::vector<std::wstring>{L"m"});
    EXPECT_EQ(app->PredefinedCombo.Texts, std::vector<std::wstring>{L"c1"}); // only the page showing

    // A ChosenPower of -1 means nothing is chosen on page 7, so the commit leaves mode 0.
    state.ChosenPower = -1;
    CommitAssignment(state, 7, *app);
    EXPECT_EQ(app->Mode[5][0], 0);
}

// Each case lists which levels, out of kLevels, end up holding the function code after committing
// page 6 from the given level. The result depends on DeviceType, code and ProgramPage. For
// example, type 1 with code 156 at level 4 writes levels 3, 4 and 5, while code 166 from level 0
// writes 0, 1 and 2.
TEST(AssignmentCommit, FnRuleOverTypesCodesAndPages)
{
    struct Case {
        int type;
        int code;
        int programPage;
        int level;
        std::vector<int> levels;
    };
    const Case cases[] = {
        {1, 156, 1, 4, {3, 4, 5}},  {1, 166, 0, 0, {0, 1, 2}}, {51, 166, 2, 6, {6, 7, 8}},
        {5, 156, 1, 2, {2, 3}},     {5, 166, 0, 0, {0}},       {61, 156, 2, 5, {4, 5}},
        {31, 156, 0, 1, {0, 1}},    {31, 166, 0, 1, {1}},      {17, 156, 0, 0, {0}},
        {21, 150, 0, 0, {0}},       {144, 156, 0, 1, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        auto app = App(c.type, 7, c.level);
        app->ProgramPage = c.programPage;
        KeyMapWorkingState state;
        state.ChosenFunction = c.code;
        CommitAssignment(state, 6, *app);
        // Every level of key 7 is scanned, so a stray write to any extra level also fails the
        // comparison.
        std::vector<int> written;
        for (int l = 0; l < kLevels; ++l)
            if (app->Mode[7][l] == KEYMODE_FUNCTION && app->HWCode[7][l] == c.code)
                written.push_back(l);
        EXPECT_EQ(written, c.levels) << c.type << " " << c.code;
    }
}

// ApplyDefault returns the page on which the factory code appears. Codes 76 and 111, committed
// through pages 7 and 4 above, come back here as 6 and 3. Codes that resolve to page 0 also switch
// SingleMode on and map the code back through DeviceToKeyCode.
TEST(AssignmentCommit, DefaultShowsTheFactoryCodeOnItsPage)
{
    auto app = App(1);
    struct Case {
        int code;
        int page;
    };
    for (const Case c : {Case{76, 6}, Case{111, 3}, Case{198, 4}, Case{156, 5}, Case{30, 0}, Case{0, 0}}) {
        KeyMapWorkingState state;
        state.SingleMode = 0;
        EXPECT_EQ(ApplyDefault(state, c.code, *app), c.page) << c.code;
        if (c.page == 0) {
            EXPECT_EQ(state.SingleMode, 1);
            EXPECT_EQ(state.SingleKey, app->DeviceToKeyCode[c.code]);
        }
    }
    // A code of -1 returns page 0 and leaves SingleKey at -1, so no key is selected.
    KeyMapWorkingState state;
    EXPECT_EQ(ApplyDefault(state, -1, *app), 0);
    EXPECT_EQ(state.SingleKey, -1);
}

TEST(AssignmentCommit, OpeningStateForEveryKeyMode)
{
    // This gives the opening page for each mode 0 to 9. Modes 0, 1, 2 and 9 open page 0, and modes
    // 3 to 8 open pages 1 to 6.
    const int expectedPage[] = {0, 0, 0, 1, 2, 3, 4, 5, 6, 0};
    for (int mode = 0; mode <= 9; ++mode) {
        auto app = App(1);
        app->Mode[5][0] = mode;
        // Mode 1 gets HWCode 2 so its expected SingleKey is DeviceToKeyCode[2]. Every other mode
        // stores 120, which only mode 5 takes as ChosenMedia.
        app->HWCode[5][0] = mode == 1 ? 2 : 120;
        app->ComboKey[5][0] = Steps({L"X"});
        KeyMapWorkingState state;
        EXPECT_EQ(InitKeyMapState(state, *app), expectedPage[mode]) << mode;
        EXPECT_EQ(state.SingleMode, mode == 2 ? 0 : 1);
        EXPECT_EQ(state.SingleKey, mode == 1 ? app->DeviceToKeyCode[2] : -1);
        EXPECT_EQ(state.ChosenMedia, mode == 5 ? 120 : -1);
        if (mode == 3) {
            EXPECT_EQ(state.MacroPresets.Texts, std::vector<std::wstring>{L"default"});
            EXPECT_EQ(state.CurrentMacro.Texts, std::vector<std::wstring>{L"X"});
        }
    }

    // A profile's key code outside the tables selects nothing; a preset
    // list's view from a file is brought inside its items.
    auto app = App(1);
    app->Mode[5][0] = KEYMODE_KEY;
    // The value 5000 lies outside the key tables, so the test expects SingleKey to stay -1.
    app->HWCode[5][0] = 5000;
    app->PredefinedMacro = Steps({L"m1", L"m2"});
    // Out-of-range view, cursor and child values from a stored profile. With two presets,
    // ViewStartAt 40 becomes 1, CursorPos -3 becomes 0, and the child's PlayMode 7 becomes 0.
    app->PredefinedMacro.ViewStartAt = 40;
    app->PredefinedMacro.CursorPos = -3;
    app->PredefinedMacro.Children[1].PlayMode = 7;
    app->PredefinedMacro.Children[1].CursorPos = 99;
    KeyMapWorkingState state;
    EXPECT_EQ(InitKeyMapState(state, *app), 0);
    EXPECT_EQ(state.SingleKey, -1);
    EXPECT_EQ(state.MacroPresets.ViewStartAt, 1);
    EXPECT_EQ(state.MacroPresets.CursorPos, 0);
    EXPECT_EQ(state.MacroPresets.Children[1].PlayMode, 0);
    EXPECT_EQ(state.CurrentMacro.CursorPos, 0);
}

// Each field saturates at its own limit: 255 for cycles, 6000 for the emulation delay, 60000 for
// the macro delay and 65535 for a step. A value beyond 32 bits still gives 255. Empty text gives 1
// for cycles but 0 for the emulation delay, each with a different flag. "12x" keeps its leading
// 12.
TEST(NumberField, SaturatesAndClamps)
{
    EXPECT_EQ(CyclesField(L"4294967297"), (FieldValue{255, true}));
    EXPECT_EQ(CyclesField(L""), (FieldValue{1, true}));
    EXPECT_EQ(CyclesField(L"300"), (FieldValue{255, true}));
    EXPECT_EQ(CyclesField(L"12x"), (FieldValue{12, false}));
    EXPECT_EQ(EmuDelayField(L"7000"), (FieldValue{6000, true}));
    EXPECT_EQ(EmuDelayField(L""), (FieldValue{0, false}));
    EXPECT_EQ(MacroDelayField(L"65000"), (FieldValue{60000, true}));
    EXPECT_EQ(StepDelayField(L"70000"), 65535);
    EXPECT_EQ(StepDelayField(L"-5"), 0);
    EXPECT_EQ(StepDelayField(L"abc"), 0);
    // Leading spaces are skipped, and a negative value too large for int saturates at INT_MIN
    // rather than wrapping.
    EXPECT_EQ(ParseLeadingNumber(L"  -99999999999"), INT_MIN);
}

TEST(PageSwitching, PicturesRangesAndPositions)
{
    // For page 6, types 84 and 33 get their own picture triples, while type 9 gets all zeros.
    EXPECT_EQ(PagePicturesFor(6, 84), (PagePictures{485, 487, 481}));
    EXPECT_EQ(PagePicturesFor(6, 33), (PagePictures{223, 226, 221}));
    EXPECT_EQ(PagePicturesFor(6, 9), (PagePictures{0, 0, 0}));
    EXPECT_EQ(PagePicturesFor(2, 9), (PagePictures{110, 111, 112}));
    EXPECT_EQ(ListScrollRange(4, 6), (ScrollRange{9, 6}));
    EXPECT_EQ(ListScrollRange(-3, 9), (ScrollRange{8, 9}));
    // Line-up from position 0 stays at 0 rather than going negative.
    EXPECT_EQ(ScrollRequestPosition(kSbThumbTrack, 50, 0, 0, 9, 6), 4);
    EXPECT_EQ(ScrollRequestPosition(kSbLineUp, 0, 0, 0, 9, 6), 0);
    EXPECT_EQ(PresetBarPlace(2, 1.5f), (BarPlace{271, 173, 18, 190}));
}

TEST(ScrollBarGeometry, PartsHitsAndRanges)
{
    ScrollState s{0, 12, 9, 0, -1}; // 4 entries, 9 rows
    // 18-pixel cells on a 126-pixel bar: track 90, thumb 9*90/13 = 62.
    EXPECT_EQ(ScrollPartSpan(s, 18, 126, kPartThumb), (BarSpan{18, 80}));
    // The track runs from 18 to 108, which is 90 pixels, and the thumb is 62 pixels. The thumb can
    // travel 28 pixels over positions 0 to 4 (12 - 9 + 1 = 4 steps), which is 7 pixels per
    // position, so position 4 starts it at 46.
    s.nPos = 4;
    EXPECT_EQ(ScrollPartSpan(s, 18, 126, kPartThumb), (BarSpan{46, 108}));
    // Point 30 lies above the thumb at 46, so it is a page-up hit. Point 120 lies past the track
    // end at 108, so it hits the line-down cell.
    EXPECT_EQ(ScrollHitTest(s, 18, 126, 30), kPartPageUp);
    EXPECT_EQ(ScrollHitTest(s, 18, 126, 120), kPartLineDown);
    // Dragging 28 pixels gives position 4, and dragging 500 pixels is clamped to the same last
    // position.
    EXPECT_EQ(ScrollDragPosition(s, 18, 126, 0, 28), 4);
    EXPECT_EQ(ScrollDragPosition(s, 18, 126, 0, 500), 4);

    ScrollState empty{0, 8, 9, 0, -1};
    EXPECT_EQ(ScrollPartSpan(empty, 18, 126, kPartThumb), (BarSpan{63, 63})); // no thumb, half the track
    // When nMax is below the page, the thumb is an empty span at the track's middle, and a point
    // inside the track still reports the thumb.
    EXPECT_EQ(ScrollHitTest(empty, 18, 126, 60), kPartThumb);
    EXPECT_EQ(ScrollPartSpan(empty, 18, 20, kPartLineUp), (BarSpan{0, 10})); // no track

    // Shrinking the range far below zero floors nMax at 8 (one less than the 9-row page) and pulls
    // nPos back to 0.
    ScrollAddToRange(s, -20000);
    EXPECT_EQ(s.nMax, 8);
    EXPECT_EQ(s.nPos, 0);
    EXPECT_EQ(ScrollSkinCell(kPartThumb, 1, 18, true), (RECT{108, 18, 126, 36}));
    // At position 0, with nothing to scroll, line-down repeating stops. Line-up with the first
    // flag set pauses instead.
    EXPECT_EQ(ScrollRepeatAction(s, kPartLineDown, false, false), RepeatAction::Stop);
    EXPECT_EQ(ScrollRepeatAction(s, kPartLineUp, true, false), RepeatAction::Pause);
}

// The inline editor remembers the row it was opened on. The commit goes to row 1 even after
// CursorPos has moved to 0. The value is capped at 65535 and also copied into the first preset's
// steps.
TEST(StepListEditing, InlineEditorCommitsToItsOwnEntry)
{
    KeyMapWorkingState state;
    state.MacroPresets = Steps({L"m"});
    state.CurrentMacro = Steps({L"A Down", L"<50 ms>", L"A UP"});
    state.CurrentMacro.CursorPos = 1;
    std::wstring shown;
    const InlineEdit edit = OpenDelayEdit(state.CurrentMacro, shown);
    EXPECT_EQ(shown, L"50");
    state.CurrentMacro.CursorPos = 0; // the list moved under the open editor
    EXPECT_TRUE(CommitInlineEdit(edit, L"70000", state));
    EXPECT_EQ(state.CurrentMacro.Texts[1], L"<65535 ms>");
    EXPECT_EQ(state.MacroPresets.Children[0].Texts[1], L"<65535 ms>");

    state.CurrentMacro.Texts[1] = L"B Down"; // no longer a delay
    // A commit is refused when the remembered row no longer holds a delay step, or when the list
    // is empty.
    EXPECT_FALSE(CommitInlineEdit(edit, L"5", state));
    state.CurrentMacro = Steps({});
    EXPECT_FALSE(CommitInlineEdit(edit, L"5", state));

    const InlineEdit rename = OpenPresetNameEdit(InlineTarget::MacroName, state.MacroPresets);
    // Renaming a preset accepts empty text.
    EXPECT_TRUE(CommitInlineEdit(rename, L"", state));
    EXPECT_EQ(state.MacroPresets.Texts[0], L"");
}

TEST(StepListEditing, MouseMenuAndDelayModes)
{
    auto app = App(1);
    CPagedList presets = Steps({L"m"});
    CPagedList macro = Steps({L"A Down", L"<10 ms>", L"A UP"});
    // Command 1135 on row 2 inserts a "Left Key" step and a "<0 ms>" delay at that row, ahead of
    // "A UP".
    ASSERT_TRUE(ApplyMouseMenuCommand(1135, 2, macro, presets, *app));
    EXPECT_EQ(macro.Texts, (std::vector<std::wstring>{L"A Down", L"<10 ms>", L"Left Key", L"<0 ms>", L"A UP"}));
    // Command 1137 on row 1 adds four rows, taking the list from 5 to 9, with the delay placed
    // before the key step.
    ASSERT_TRUE(ApplyMouseMenuCommand(1137, 1, macro, presets, *app));
    EXPECT_EQ(macro.Count(), 9);
    EXPECT_EQ(macro.Texts[1], L"<0 ms>");
    EXPECT_EQ(macro.Texts[2], L"Left Key");
    EXPECT_FALSE(ApplyMouseMenuCommand(1147, 20, macro, presets, *app)); // empty row

    CPagedList last = Steps({L"A Down", L"<10 ms>", L"A UP"});
    // Command 1147 on row 2 of a three-step list leaves only "A Down". The result is also stored
    // as preset 0's steps.
    ApplyMouseMenuCommand(1147, 2, last, presets, *app);
    EXPECT_EQ(last.Texts, std::vector<std::wstring>{L"A Down"});
    EXPECT_EQ(presets.Children[0].Texts, last.Texts);

    CPagedList full;
    for (int i = 0; i < 799; ++i)
        full.SetRowText(20000, i % 2 ? L"<1 ms>" : L"A Down");
    full.ViewStartAt = 0;
    full.CursorPos = 0;
    // The list is full at 799 steps. Command 1144 on row 0 writes "Wheel Up" there while the count
    // stays at 799.
    ApplyMouseMenuCommand(1144, 0, full, presets, *app);
    EXPECT_EQ(full.Count(), 799);
    EXPECT_EQ(full.Texts[0], L"Wheel Up");

    CPagedList autoMacro = Steps({L"A Down", L"A UP", L"B Down"});
    autoMacro.IsAutoInterval = true;
    // Switching to recorded delays puts a "<30 ms>" step between each pair of key steps. Switching
    // back removes every delay step.
    SwitchToRecordedDelays(autoMacro);
    EXPECT_EQ(autoMacro.Texts, (std::vector<std::wstring>{L"A Down", L"<30 ms>", L"A UP", L"<30 ms>", L"B Down"}));
    SwitchToAutomaticDelay(autoMacro);
    EXPECT_EQ(autoMacro.Texts, (std::vector<std::wstring>{L"A Down", L"A UP", L"B Down"}));
    CPagedList leading = Steps({L"<70 ms>", L"A Down", L"<30 ms>", L"A UP"});
    SwitchToAutomaticDelay(leading); // a recording that began with a delay keeps its keys
    EXPECT_EQ(leading.Texts, (std::vector<std::wstring>{L"A Down", L"A UP"}));

    CPagedList names = Steps({L"New Macro 1", L"New Macro 3"});
    // The first number missing from the existing names is used, so 2 fills the gap between 1 and
    // 3.
    EXPECT_EQ(FirstFreePresetName(names, L"New Macro %d"), L"New Macro 2");
}

TEST(VirtualKeyboardPick, SingleAndComboModes)
{
    auto app = App(1);
    auto items = std::make_unique<VirtualItems>();
    FillVirtualKeyboard(*items);
    // These are the item indices for codes 43, 60 and 58, reused for both picker lists.
    const int a = FindVirtualKey(*items, 43), b = FindVirtualKey(*items, 60), c = FindVirtualKey(*items, 58);

    app->PickedKey = 30;
    // Opening in single mode selects the key already in PickedKey.
    OpenPicker(*items, kPickSingle, *app);
    EXPECT_TRUE((*items)[FindVirtualKey(*items, 30)].Selected);
    ClickPickerKey(*items, a, kPickSingle, *app);
    EXPECT_EQ(app->PickedKey, 43);
    EXPECT_FALSE((*items)[FindVirtualKey(*items, 30)].Selected);
    // Clicking the picked key again clears PickedKey to 0. The edit text then shows the "-- --"
    // placeholder for en-US.
    ClickPickerKey(*items, a, kPickSingle, *app);
    EXPECT_EQ(app->PickedKey, 0);
    app->Language = "en-US";
    EXPECT_EQ(PickerEditText(kPickSingle, *app), L"Single:-- --");

    auto combo = std::make_unique<VirtualItems>();
    FillVirtualKeyboard(*combo);
    app->PickedComboCount = 3;
    OpenPicker(*combo, kPickCombo, *app);
    // The second click on b removes 60 and closes the gap, so 58 moves into slot 1 and slot 2 is
    // zeroed.
    for (int index : {a, b, c, b})
        ClickPickerKey(*combo, index, kPickCombo, *app);
    EXPECT_EQ(app->PickedComboCount, 2);
    EXPECT_EQ(app->PickedCombo[0], 43);
    EXPECT_EQ(app->PickedCombo[1], 58);
    EXPECT_EQ(app->PickedCombo[2], 0);
    // Five more keys bring the count to 6. The code-5 key, a seventh pick, stays unselected.
    for (int code : {1, 2, 3, 4, 5})
        ClickPickerKey(*combo, FindVirtualKey(*combo, code), kPickCombo, *app);
    EXPECT_EQ(app->PickedComboCount, 6);
    EXPECT_FALSE((*combo)[FindVirtualKey(*combo, 5)].Selected); // the seventh is refused
}

} // namespace
