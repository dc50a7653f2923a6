// The dialog's clicks: the wait that tells a click from a double click, the
// dispatch by item id, and what each page's items do.
#include "app/keyassign/CQerlDialogKeyMapSettings.h"

#include "app/data/CAppData.h"
#include "app/keyassign/KeyMapIds.h"
#include "app/keyassign/rules/AssignmentCommit.h"
#include "app/keyassign/rules/FunctionCatalogPages.h"
#include "app/keyassign/rules/PageSwitching.h"
#include "app/keyassign/rules/PresetListEditing.h"
#include "app/keyassign/rules/VirtualKeyboardPick.h"

using namespace keymap;

// The click is not acted on here: DeferClick holds it for kClickWaitMs so that a double click can
// still drop it. keysAfterWaitingClick_ is cleared and a newly numbered kClickMark is posted; the
// key hook only treats keys as typed after a waiting click once that click's mark has come.
void CQerlDialogKeyMapSettings::OnLButtonUp(UINT, POINT point)
{
    DeferClick(point, kClickWaitMs);
    keysAfterWaitingClick_ = false;
    PostMessage(kClickMark, ++clickMarks_);
}

// The double-click message comes on the second press, after the first release has deferred its
// click. Dropping that click here leaves only the click the second release defers, so a double
// click acts once.
void CQerlDialogKeyMapSettings::OnLButtonDblClk(UINT, POINT)
{
    // A double click acts once, as the click of its second release.
    DropDeferredClick();
}

// Runs a deferred click. An open inline editor is committed first, and a click that only closes it
// stops there unless it is OK or Cancel, so OK still confirms after typing a name.
void CQerlDialogKeyMapSettings::ClickAt(POINT point)
{
    const int id = KeyMapClickItem(Items, CurrentPage, point);
    const bool okOrCancel = id == kOk || id == kCancel;
    if (inline_.target != InlineTarget::None) {
        OnEnKillfocusEdit1003();
        if (!okOrCancel)
            return;
    }
    // A running capture sees the click before the dispatch below, since the click may end the
    // capture and be used up by that.
    if (StopRunningCapture(id))
        return;
    // A negative id means the point hit no item.
    if (id < 0)
        return;
    // Dispatch follows the id scheme of KeyMapIds: below 100 is the frame, then one block of 100
    // per page, and 400 or more is the function catalogue.
    if (id < 100)
        CommonClick(id);
    else if (id < 200)
        PageOneClick(id);
    else if (id < 300)
        PageTwoClick(id);
    else if (id < 400)
        PageThreeClick(id);
    else
        CatalogueClick(id);
}

// Ends a running capture as the click says; true when the click ends there.
bool CQerlDialogKeyMapSettings::StopRunningCapture(int id)
{
    // Single and Combo keep recording when their own picker is clicked. Any other click stops
    // them, and OK or Cancel then still run, so OK commits in the same click. Macro and Emu always
    // use up the click, even OK or Cancel.
    const bool okOrCancel = id == kOk || id == kCancel;
    switch (capture_.Mode()) {
    case CaptureMode::Single:
        if (id == kSinglePicker)
            return false;
        StopCapture();
        return !okOrCancel;
    case CaptureMode::Combo:
        if (id == kComboPicker)
            return false;
        // The captured combination is stored into the cursor preset before the capture stops.
        StoreIntoCursorPreset(State.ComboPresets, State.CurrentCombo);
        StopCapture();
        return !okOrCancel;
    case CaptureMode::Macro:
        StopCapture();
        FinishMacroRecording(State.CurrentMacro, State.MacroPresets);
        SyncScrollRanges();
        Invalidate(FALSE);
        return true;
    case CaptureMode::Emu:
        StoreIntoCursorPreset(State.EmuPresets, State.CurrentEmu);
        StopCapture();
        Invalidate(FALSE);
        return true;
    case CaptureMode::None:
        return false;
    }
    return false;
}

void CQerlDialogKeyMapSettings::CommonClick(int id)
{
    CAppData& app = app_;
    switch (id) {
    case kClear:
        // ApplyClear returns the page to show, and the marks are reset to single-key mode.
        SwitchPage(ApplyClear(State));
        SetSingleModeMarks(true);
        Repaint();
        break;
    case kDefault: {
        const int page = ApplyDefault(State, DefaultKeyCode(app.CurrentLevel, app.CurrentKey), app);
        SwitchPage(page);
        // The marks are reset only when ApplyDefault lands on page 0.
        if (page == 0)
            SetSingleModeMarks(true);
        Repaint();
        break;
    }
    case kOk:
        // The assignment is committed before OnOK ends the dialog.
        CommitAssignment(State, CurrentPage, app);
        Invalidate(FALSE);
        OnOK();
        break;
    case kCancel:
    case kClose:
        OnCancel();
        break;
    default:
        if (id >= kFirstTab && id <= kLastTab)
            SwitchPage(id - kFirstTab);
        break;
    }
}

void CQerlDialogKeyMapSettings::PageOneClick(int id)
{
    // Buttons of the mode not selected do nothing, but most of them still repaint.
    const bool single = State.SingleMode == 1;
    switch (id) {
    case kSingleMark:
    case kComboMark: {
        // A click on the selected mark switches to the other mode.
        const bool markSelected = Item(id) && Item(id)->Selected;
        // Example: kComboMark while selected gives false != true = true, so single mode.
        // kComboMark while not selected gives false != false = false, so combo mode.
        const bool toSingle = (id == kSingleMark) != markSelected;
        State.SingleMode = toSingle ? 1 : 0;
        SetSingleModeMarks(toSingle);
        Repaint();
        break;
    }
    case kSingleRecord:
        if (single)
            StartCapture(CaptureMode::Single);
        Repaint();
        break;
    case kComboNew:
        if (!single)
            NewPreset(PresetPageOf(1));
        break;
    case kComboDelete:
        if (!single)
            RemovePresetOf(PresetPageOf(1));
        break;
    case kComboRecord:
        // Without any combination preset the click leaves before repainting, even in single mode.
        if (State.ComboPresets.Count() == 0)
            break;
        if (!single)
            StartCapture(CaptureMode::Combo);
        Repaint();
        break;
    case kSinglePicker:
        if (single)
            OpenPicker(kPickSingle);
        Repaint();
        break;
    case kComboPicker:
        if (!single)
            OpenPicker(kPickCombo);
        Repaint();
        break;
    default:
        if (IsPresetRow(PresetPageOf(1), id))
            PresetRowClick(PresetPageOf(1), id);
        break;
    }
}

void CQerlDialogKeyMapSettings::PresetRowClick(const PresetPage& lists, int id)
{
    // The row is counted from the list's first row id. ClickPresetRow decides whether the click
    // selects the row, renames it or is ignored.
    const int row = id - lists.firstRowId;
    switch (ClickPresetRow(*lists.presets, *lists.current, row)) {
    case RowClick::Selected:
        SyncScrollRanges();
        // Only the combination list redraws its three text rows, as they show the selected preset.
        if (lists.presets == &State.ComboPresets)
            InvalidateItems(kComboArea, kComboArea + kComboAreaRows - 1);
        Repaint();
        break;
    case RowClick::Rename:
        // The editor opens over the row, holding the row's current text.
        OpenInlineEditor(OpenPresetNameEdit(lists.target, *lists.presets), lists.firstRowId, row,
                         lists.presets->GetRowText(row));
        Repaint();
        break;
    case RowClick::Ignored:
        break;
    }
}

void CQerlDialogKeyMapSettings::RemovePresetOf(const PresetPage& lists)
{
    if (RemovePreset(*lists.presets, *lists.current)) {
        SyncScrollRanges();
        Repaint();
    }
}

void CQerlDialogKeyMapSettings::RecordIntoPreset(const PresetPage& lists, CaptureMode mode)
{
    // A recording needs a preset to land in.
    if (lists.presets->Count() > 0) {
        StartCapture(mode);
        Repaint();
    }
}

void CQerlDialogKeyMapSettings::PageTwoClick(int id)
{
    CPagedList& macro = State.CurrentMacro;
    // Mode 0 (times) is the only mode that enables and focuses the count edit. Every mode change
    // is stored into the cursor preset.
    auto playMode = [&](int mode) {
        macro.PlayMode = mode;
        NumberEdit.EnableWindow(mode == 0 ? TRUE : FALSE);
        if (mode == 0)
            NumberEdit.SetFocus();
        StoreIntoCursorPreset(State.MacroPresets, macro);
        Repaint();
    };
    switch (id) {
    case kPlayTimes: playMode(0); break;
    case kPlayHeld: playMode(1); break;
    case kPlayToggle: playMode(2); break;
    case kAutoDelay:
        OnEnChangeEdit1002();
        // The delays are converted only when the mode actually changes, before the flag is set.
        if (!macro.IsAutoInterval)
            SwitchToAutomaticDelay(macro);
        macro.IsAutoInterval = true;
        StoreIntoCursorPreset(State.MacroPresets, macro);
        DelayEdit.EnableWindow(TRUE);
        DelayEdit.SetFocus();
        SyncScrollRanges();
        Repaint();
        break;
    case kRecordedDelay:
        if (macro.IsAutoInterval)
            SwitchToRecordedDelays(macro);
        macro.IsAutoInterval = false;
        StoreIntoCursorPreset(State.MacroPresets, macro);
        DelayEdit.EnableWindow(FALSE);
        SyncScrollRanges();
        Repaint();
        break;
    case kMacroNew:
        NewPreset(PresetPageOf(2));
        break;
    case kMacroRemove:
        RemovePresetOf(PresetPageOf(2));
        break;
    case kMacroRecord:
        RecordIntoPreset(PresetPageOf(2), CaptureMode::Macro);
        break;
    default:
        if (IsPresetRow(PresetPageOf(2), id)) {
            PresetRowClick(PresetPageOf(2), id);
        } else if (id >= kStepRow && id < kStepRow + kMacroView) {
            const int row = id - kStepRow;
            // Rows past the last step are ignored. Example: ViewStartAt 5 and Count 8 leave rows 0
            // to 2; row 3 gives 8 >= 8.
            if (macro.ViewStartAt + row >= macro.Count())
                break;
            // The first click on a row moves the cursor there. A click on the cursor row opens the
            // delay editor, if OpenDelayEdit gives a target.
            if (row != macro.CursorPos) {
                macro.CursorPos = row;
            } else {
                std::wstring text;
                const InlineEdit edit = OpenDelayEdit(macro, text);
                if (edit.target != InlineTarget::None)
                    OpenInlineEditor(edit, kStepRow, row, text);
            }
            Repaint();
        }
        break;
    }
}

void CQerlDialogKeyMapSettings::PageThreeClick(int id)
{
    CPagedList& emu = State.CurrentEmu;
    switch (id) {
    case kEmuRecord:
        RecordIntoPreset(PresetPageOf(3), CaptureMode::Emu);
        break;
    case kEmuNew:
        NewPreset(PresetPageOf(3));
        break;
    case kEmuRemove:
        RemovePresetOf(PresetPageOf(3));
        break;
    default:
        if (IsPresetRow(PresetPageOf(3), id)) {
            PresetRowClick(PresetPageOf(3), id);
        } else if (id >= kEmuKeyRow && id < kEmuKeyRow + kEmuView) {
            const int row = id - kEmuKeyRow;
            // Emulated keys are only selected here, with the same bound on rows past the end.
            if (emu.ViewStartAt + row < emu.Count()) {
                emu.CursorPos = row;
                Repaint();
            }
        }
        break;
    }
}

void CQerlDialogKeyMapSettings::CatalogueClick(int id)
{
    int* chosen = nullptr;
    // The entry's page picks which choice it sets. An id on no catalogue page does nothing.
    switch (CataloguePageOfEntry(id)) {
    case 4: chosen = &State.ChosenMedia; break;
    case 5: chosen = &State.ChosenMouse; break;
    case 6: chosen = &State.ChosenFunction; break;
    case 7: chosen = &State.ChosenPower; break;
    default: return;
    }
    const KeyItem* entry = Item(id);
    if (!entry)
        return;
    // A second click on the chosen entry clears the choice.
    *chosen = *chosen == entry->DeviceCode ? -1 : entry->DeviceCode;
    Repaint();
}
