// The dialog's life and pages: opening and closing, the native controls,
// page switching, the scroll bars and the number fields.
#include "app/keyassign/CQerlDialogKeyMapSettings.h"

#include "app/data/CAppData.h"
#include "app/keyassign/KeyMapIds.h"
#include "app/keyassign/rules/AssignmentCommit.h"
#include "app/keyassign/rules/NumberField.h"
#include "app/keyassign/rules/PageSwitching.h"
#include "app/keyassign/rules/PresetListEditing.h"
#include "app/skin/SkinArt.h"
#include "app/skin/layouts/ItemScaling.h"

#include <string>

using namespace keymap;

// Handlers are registered here, before the window exists, so hook keys, click marks and scroll
// notifications reach the dialog from its first message.
CQerlDialogKeyMapSettings::CQerlDialogKeyMapSettings(CAppData& app) : CSkinnedDialog(kTemplateId, Items), app_(app)
{
    OnMessage(WM_HOOK_KEY, [this](WPARAM w, LPARAM l) { return OnHookKey(w, l); });
    OnMessage(kClickMark, [this](WPARAM w, LPARAM) {
        // A mark whose number equals clickMarks_ belongs to the click still waiting, so the keys
        // that follow it were typed after that click; a mark from an earlier click sets the flag
        // back to false.
        keysAfterWaitingClick_ = w == clickMarks_;
        return LRESULT{0};
    });
    OnMessage(WM_VSCROLL, [this](WPARAM w, LPARAM l) {
        // Takes the code from the low word and the thumb place from the high word, the way
        // CSkinScrollBar::Notify packs them, and turns lParam back into the sending bar.
        OnVScroll(static_cast<int>(w & 0xFFFF), static_cast<int>((w >> 16) & 0xFFFF),
                  CWnd::FromHandle(reinterpret_cast<HWND>(l)));
        return LRESULT{0};
    });
}

// Works on the shared application data from TheAppData().
CQerlDialogKeyMapSettings::CQerlDialogKeyMapSettings() : CQerlDialogKeyMapSettings(TheAppData()) {}

CQerlDialogKeyMapSettings::~CQerlDialogKeyMapSettings()
{
    // However the dialog goes, the keyboard must not stay captured.
    EndAllCaptures();
}

INT_PTR CQerlDialogKeyMapSettings::DoModal()
{
    const INT_PTR result = CSkinnedDialog::DoModal();
    // A quit message ends the loop without OK or Cancel.
    EndAllCaptures();
    return result;
}

// The skinned window lets a waiting click act first, which ends a running
// capture as that click would; any capture left goes with the dialog.
void CQerlDialogKeyMapSettings::OnOK()
{
    CSkinnedDialog::OnOK();
    EndAllCaptures();
}

void CQerlDialogKeyMapSettings::OnCancel()
{
    CSkinnedDialog::OnCancel();
    EndAllCaptures();
}

// Points into Items at the first item with id; an id the table lacks gives nullptr, so SetSelected
// and SetShown then change nothing.
KeyItem* CQerlDialogKeyMapSettings::Item(int id)
{
    const int index = ItemIndex(id);
    return index >= 0 ? &Items[static_cast<std::size_t>(index)] : nullptr;
}

void CQerlDialogKeyMapSettings::SetSelected(int id, bool selected)
{
    if (KeyItem* item = Item(id))
        item->Selected = selected;
}

void CQerlDialogKeyMapSettings::SetShown(int id, bool shown)
{
    if (KeyItem* item = Item(id))
        item->Shown = shown;
}

// Selects exactly one of the two mark-and-caption pairs: the single pair in single mode, otherwise
// the combination pair.
void CQerlDialogKeyMapSettings::SetSingleModeMarks(bool single)
{
    SetSelected(kSingleMark, single);
    SetSelected(kSingleCaption, single);
    SetSelected(kComboMark, !single);
    SetSelected(kComboCaption, !single);
}

// Treats the ids first to last as lying one after another in Items, starting at first's position:
// first 10 and last 12 repaint three slots from ItemIndex(10). An unknown first or a reversed
// range repaints nothing, and the run stops at kKeyMapSlots.
void CQerlDialogKeyMapSettings::InvalidateItems(int first, int last)
{
    if (last < 0)
        last = first;
    const int index = ItemIndex(first);
    if (index < 0 || first > last)
        return;
    for (int i = index; i <= index + (last - first) && i < kKeyMapSlots; ++i)
        InvalidateRect(&Items[static_cast<std::size_t>(i)].Rect, TRUE);
}

// ---- initialisation ----

void CQerlDialogKeyMapSettings::CreateControls()
{
    // The controls are created only once; a repeated OnInitDialog only places them again.
    if (NumberEdit.IsCreated())
        return;
    NumberEdit.Create(this, kNumberEditId, CEdit::Style{.digitsOnly = true});
    DelayEdit.Create(this, kDelayEditId, CEdit::Style{.digitsOnly = true});
    InlineEditor.Create(this, kInlineEditorId, CEdit::Style{false, false, true});
    ComboKeysEdit.Create(this, kComboKeysId, CEdit::Style{true, true, false});
    PresetScrollBar.Create(this, RECT{0, 0, 12, 96}, kPresetBarId);
    StepScrollBar.Create(this, RECT{0, 0, 12, 96}, kStepBarId);
    // Each control's notification is routed to the handler named after that control's id.
    NumberEdit.SetChangeHandler([this] { OnEnChangeEdit1001(); });
    DelayEdit.SetChangeHandler([this] { OnEnChangeEdit1002(); });
    InlineEditor.SetKillFocusHandler([this] { OnEnKillfocusEdit1003(); });
    ComboKeysEdit.SetFocusHandler([this] { OnEnSetfocusEdit1005(); });
    // The inline editor starts hidden and disabled; SwitchPage later applies the page's own state
    // to it.
    InlineEditor.ShowWindow(SW_HIDE);
    InlineEditor.EnableWindow(FALSE);
}

void CQerlDialogKeyMapSettings::PlaceEdits(float s)
{
    const std::string& language = app_.Language;
    const int height = ScaledLength(18, s) + 1;
    const int width = ScaledLength(36, s);
    // Only Chinese and US English move the two number fields, each to its own x; other languages
    // leave them where they are. The fonts and the combination field are set for every language.
    if (language == "zh-CN" || language == "en-US") {
        const bool zh = language == "zh-CN";
        const int numberX = ScaledLength(zh ? 470.0f : 485.0f, s);
        const int delayX = ScaledLength(zh ? 470.0f : 480.0f, s);
        NumberEdit.MoveWindow(RECT{numberX, ScaledLength(112, s) + 1, numberX + width, ScaledLength(112, s) + 1 + height});
        DelayEdit.MoveWindow(RECT{delayX, ScaledLength(176, s) + 1, delayX + width, ScaledLength(176, s) + 1 + height});
    }
    const CFont* font = TheSkinArt().Fonts.Get(ScaledLength(13, s));
    NumberEdit.SetFont(font);
    DelayEdit.SetFont(font);
    InlineEditor.SetFont(font);
    const int comboX = ScaledLength(380, s), comboY = ScaledLength(138, s) + 1;
    ComboKeysEdit.MoveWindow(RECT{comboX, comboY, comboX + ScaledLength(141, s), comboY + ScaledLength(52, s) + 1});
    ComboKeysEdit.SetFont(TheSkinArt().Fonts.Get(ScaledLength(11, s)));
}

BOOL CQerlDialogKeyMapSettings::OnInitDialog()
{
    CSkinnedDialog::OnInitDialog();
    CreateControls();
    OwnWindow = GetSafeHwnd();

    ToolTip.Create(this);
    ToolTip.Activate(FALSE);
    ToolTip.SetTipTextColor(0x00FF0000);
    ToolTip.SetTipBkColor(0x0000FFFF);
    ToolTip.SetDelayTime(300);
    ToolTip.UpdateTipText(L"");

    CAppData& app = app_;
    // A scale of zero or below falls back to 1.
    const float s = app.DialogScale > 0.0f ? app.DialogScale : 1.0f;
    SkinArt& art = TheSkinArt();
    SetUpSkin(&art.KeyMapBitmaps[0][0], &art.KeyMapBitmaps[0][1], &art.KeyMapBitmaps[0][2], s);

    // The table is rebuilt from a default on each opening, so nothing from an earlier run survives
    // the fill and the scaling.
    Items = KeyMapItems{};
    FillKeyMapItems(Items, app.DeviceType);
    ScaleKeyMapItems(Items, s);

    // PlaceEdits needs the controls made by CreateControls above.
    PlaceEdits(s);
    PresetScrollBar.SetSkin(&art.ScrollBarBitmap);
    StepScrollBar.SetSkin(&art.ScrollBarBitmap);

    // Clears the editor, the capture and the menu row left from any earlier opening before the
    // working state is loaded.
    inline_ = {};
    capture_.Stop();
    MenuRow = -1;
    // InitKeyMapState fills State from app and returns the 0-based page to open on.
    const int page = InitKeyMapState(State, app);
    // A key of another page leaves the marks as the table has them.
    if (page == 0)
        SetSingleModeMarks(State.SingleMode == 1);
    // Comes last because it shows the controls and sizes the bars from State and the page table.
    SwitchPage(page);
    return TRUE;
}

// ---- page switching, scrolling, number fields ----

CQerlDialogKeyMapSettings::PresetPage CQerlDialogKeyMapSettings::PresetPageOf(int page)
{
    // Maps the 1-based pages 1 to 3 to their lists, editor target, rows and new-preset name
    // formats. Any other page gives an empty PresetPage, whose null presets pointer every caller
    // tests.
    switch (page) {
    case 1:
        return {&State.ComboPresets, &State.CurrentCombo, InlineTarget::ComboName, kComboRow, kComboView,
                L"组合键%d", L"New Combo %d"};
    case 2:
        return {&State.MacroPresets, &State.CurrentMacro, InlineTarget::MacroName, kMacroRow, kMacroView,
                L"宏定义%d", L"New Macro %d"};
    case 3:
        return {&State.EmuPresets, &State.CurrentEmu, InlineTarget::EmuName, kEmuRow, kEmuView, L"模拟击键%d",
                L"New Emu %d"};
    default:
        return {};
    }
}

void CQerlDialogKeyMapSettings::SyncScrollRanges()
{
    const PresetPage lists = PresetPageOf(CurrentPage);
    if (!lists.presets)
        return;
    // Each bar's range follows its list's count, with the visible rows as the page.
    PresetScrollBar.SetListRange(lists.presets->Count(), lists.rows);
    // Page 1's combination has no bar of its own.
    StepScrollBar.SetListRange(CurrentPage == 1 ? 0 : lists.current->Count(), lists.rows);
}

void CQerlDialogKeyMapSettings::SwitchPage(int index)
{
    // The index is 0-based while CurrentPage is 1-based: SwitchPage(2) shows page 3 with bitmap
    // row 2. An index outside 0 to 6 opens the first page.
    if (index < 0 || index > 6)
        index = 0;
    CurrentPage = index + 1;
    SkinArt& art = TheSkinArt();
    background_ = &art.KeyMapBitmaps[index][0];
    hover_ = &art.KeyMapBitmaps[index][1];
    selected_ = &art.KeyMapBitmaps[index][2];

    // Every page sets each edit's visibility and enablement from PageControlsFor, so nothing shown
    // on the previous page stays shown.
    const PageControls controls = PageControlsFor(CurrentPage);
    auto apply = [](CEdit& edit, ControlState state) {
        edit.ShowWindow(state.shown ? SW_SHOW : SW_HIDE);
        edit.EnableWindow(state.enabled ? TRUE : FALSE);
    };
    apply(NumberEdit, controls.numberEdit);
    apply(DelayEdit, controls.delayEdit);
    apply(InlineEditor, controls.inlineEditor);
    apply(ComboKeysEdit, controls.comboKeys);
    ToolTip.Activate(FALSE);

    // Only the list pages reset both bars to the top and move them; the other pages just hide or
    // show them below.
    if (CurrentPage <= 3) {
        const float s = SkinScale();
        SyncScrollRanges();
        PresetScrollBar.SetScrollPos(0);
        StepScrollBar.SetScrollPos(0);
        const BarPlace preset = PresetBarPlace(CurrentPage, s);
        const BarPlace step = StepBarPlace(CurrentPage, s);
        PresetScrollBar.MoveWindow(preset.left, preset.top, preset.width, preset.height);
        StepScrollBar.MoveWindow(step.left, step.top, step.width, step.height);
    }
    PresetScrollBar.ShowWindow(controls.presetBar ? SW_SHOW : SW_HIDE);
    StepScrollBar.ShowWindow(controls.stepBar ? SW_SHOW : SW_HIDE);
    Invalidate(FALSE);
}

void CQerlDialogKeyMapSettings::OnVScroll(int code, int thumbPos, CWnd* bar)
{
    if (bar != &PresetScrollBar && bar != &StepScrollBar)
        return;
    // The editor belongs to a row that is about to move.
    if (inline_.target != InlineTarget::None)
        OnEnKillfocusEdit1003();
    auto* skinBar = static_cast<CSkinScrollBar*>(bar);
    const ScrollState& info = skinBar->GetScrollInfo();
    // The message holds the low 16 bits of a dragged thumb's place; the bar
    // holds all of it, which the end of a list of 65,536 items needs.
    if ((code == kSbThumbTrack || code == kSbThumbPosition) && info.nTrackPos >= 0 &&
        (info.nTrackPos & 0xFFFF) == thumbPos)
        thumbPos = info.nTrackPos;
    // The new position is stored in the bar first and then applied to the lists.
    const int p = ScrollRequestPosition(code, thumbPos, info.nPos, info.nMin, info.nMax, static_cast<int>(info.nPage));
    skinBar->SetScrollPos(p);
    const PresetPage lists = PresetPageOf(CurrentPage);
    CPagedList* presets = lists.presets;
    CPagedList* current = lists.current;
    if (!presets)
        return;
    if (bar == &PresetScrollBar) {
        // When ScrollToPreset reports a preset change, the step bar is given the range of the
        // newly loaded list; page 1 has no step bar to update.
        if (ScrollToPreset(*presets, *current, p)) {
            if (CurrentPage != 1)
                StepScrollBar.SetListRange(current->Count(), kMacroView);
        }
    } else if (CurrentPage != 1 && current->Count() > 0) {
        // On pages 2 and 3, the step bar selects the step at its position when the list holds any
        // steps.
        current->SelectIndex(p);
    }
    Invalidate(FALSE);
}

void CQerlDialogKeyMapSettings::OnEnChangeEdit1001()
{
    // The field is shared: it holds macro cycles on page 2 and the emulation delay on page 3.
    if (CurrentPage != 2 && CurrentPage != 3)
        return;
    const std::wstring text = NumberEdit.GetWindowText();
    const FieldValue field = CurrentPage == 2 ? CyclesField(text) : EmuDelayField(text);
    // When the parser asks for it, the normalised value replaces the typed text.
    if (field.rewrite)
        NumberEdit.SetWindowText(std::to_wstring(field.value));
    if (CurrentPage == 2) {
        State.CurrentMacro.Cycles = field.value;
        // Each change is copied at once into the preset under the cursor, so the stored preset
        // follows the field without a separate save.
        StoreIntoCursorPreset(State.MacroPresets, State.CurrentMacro);
    } else {
        State.CurrentEmu.Delay = field.value;
        StoreIntoCursorPreset(State.EmuPresets, State.CurrentEmu);
    }
}

void CQerlDialogKeyMapSettings::OnEnChangeEdit1002()
{
    if (CurrentPage != 2)
        return;
    const FieldValue field = MacroDelayField(DelayEdit.GetWindowText());
    if (field.rewrite)
        DelayEdit.SetWindowText(std::to_wstring(field.value));
    State.CurrentMacro.Delay = field.value;
    StoreIntoCursorPreset(State.MacroPresets, State.CurrentMacro);
}

void CQerlDialogKeyMapSettings::OnEnSetfocusEdit1005()
{
    // The field takes focus without a visible caret.
    ComboKeysEdit.HideCaret();
}
