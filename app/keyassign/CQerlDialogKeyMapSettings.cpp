#include "app/keyassign/CQerlDialogKeyMapSettings.h"

#include "app/data/CAppData.h"
#include "app/keyassign/KeyMapIds.h"
#include "app/keyassign/QerlDialogVirtual.h"
#include "app/keyassign/rules/AssignmentCommit.h"
#include "app/keyassign/rules/FunctionCatalogPages.h"
#include "app/keyassign/rules/NumberField.h"
#include "app/keyassign/rules/PageSwitching.h"
#include "app/keyassign/rules/PresetListEditing.h"
#include "app/mainwindow/CQerlApp.h"
#include "app/mainwindow/rules/SkinPaint.h"
#include "device/KeshKBHWI.h"
#include "platform/gui/CDC.h"
#include "platform/gui/CMenu.h"
#include "platform/gui/Clock.h"
#include "platform/gui/KeyboardHookHost.h"

#include <string>

using namespace keymap;

namespace {

constexpr COLORREF kEditText = 0x006FFF;
constexpr COLORREF kEditBack = RGB(20, 20, 20);

// Each capture's start item and its two captions ("Record", "Stop Rec").
struct CaptureItems {
    CaptureMode mode;
    int start;
    int idle;
    int busy;
};
constexpr CaptureItems kCaptureItems[] = {
    {CaptureMode::Single, kSingleRecord, kSingleRecordIdle, kSingleRecordBusy},
    {CaptureMode::Combo, kComboRecord, kComboRecordIdle, kComboRecordBusy},
    {CaptureMode::Macro, kMacroRecord, kMacroRecordIdle, kMacroRecordBusy},
    {CaptureMode::Emu, kEmuRecord, kEmuRecordIdle, kEmuRecordBusy},
};

const CaptureItems* ItemsOf(CaptureMode mode)
{
    for (const CaptureItems& items : kCaptureItems)
        if (items.mode == mode)
            return &items;
    return nullptr;
}

// Mouse-action menu: the texts per language and the command ids.
struct MenuText {
    UINT id;
    const wchar_t* zh;
    const wchar_t* en;
};
constexpr MenuText kMoveItems[] = {
    {1148, L"鼠标光标左移(点动)", L"Cursor Move Left(Point)"},
    {1149, L"鼠标光标右移(点动)", L"Cursor Move Right(Point)"},
    {1150, L"鼠标光标上移(点动)", L"Cursor Move Up(Point)"},
    {1151, L"鼠标光标下移(点动)", L"Cursor Move Down(Point)"},
};
struct ButtonMenu {
    UINT first;
    const wchar_t* zh;
    const wchar_t* en;
};
constexpr ButtonMenu kButtonMenus[] = {
    {1135, L"鼠标左键", L"Left Click"},
    {1138, L"鼠标右键", L"Right Click"},
    {1141, L"鼠标中键", L"Middle Click"},
};
constexpr MenuText kButtonActions[] = {
    {0, L"按下", L"Press"}, {1, L"释放", L"Release"}, {2, L"点击", L"Click"},
};
constexpr MenuText kWheelItems[] = {{1144, L"前翻", L"Up"}, {1145, L"后翻", L"Down"}};
constexpr UINT kMenuDelete = 1147;

bool IsMenuCommand(UINT id)
{
    return (id >= 1135 && id <= 1145) || (id >= 1147 && id <= 1151);
}

bool Inside(const RECT& r, POINT p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

int Trunc(float value, float s)
{
    return static_cast<int>(static_cast<double>(value) * static_cast<double>(s));
}

// The Shift state the previous Shift release left; kept for the whole run.
ShiftMemory& ProgramShiftMemory()
{
    static ShiftMemory memory;
    return memory;
}

} // namespace

CQerlDialogKeyMapSettings::CQerlDialogKeyMapSettings(CAppData& app) : CSkinnedDialog(kTemplateId, Items), app_(app)
{
    OnMessage(WM_HOOK_KEY, [this](WPARAM w, LPARAM l) { return OnHookKey(w, l); });
    OnMessage(WM_VSCROLL, [this](WPARAM w, LPARAM l) {
        OnVScroll(static_cast<int>(w & 0xFFFF), static_cast<int>((w >> 16) & 0xFFFF),
                  CWnd::FromHandle(reinterpret_cast<HWND>(l)));
        return LRESULT{0};
    });
}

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

void CQerlDialogKeyMapSettings::OnOK()
{
    EndAllCaptures();
    CSkinnedDialog::OnOK();
}

void CQerlDialogKeyMapSettings::OnCancel()
{
    EndAllCaptures();
    CSkinnedDialog::OnCancel();
}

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

void CQerlDialogKeyMapSettings::SetSingleModeMarks(bool single)
{
    SetSelected(kSingleMark, single);
    SetSelected(kSingleCaption, single);
    SetSelected(kComboMark, !single);
    SetSelected(kComboCaption, !single);
}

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
    if (NumberEdit.IsCreated())
        return;
    NumberEdit.Create(this, kNumberEditId, CEdit::Style{.digitsOnly = true});
    DelayEdit.Create(this, kDelayEditId, CEdit::Style{.digitsOnly = true});
    InlineEditor.Create(this, kInlineEditorId, CEdit::Style{false, false, true});
    ComboKeysEdit.Create(this, kComboKeysId, CEdit::Style{true, true, false});
    PresetScrollBar.Create(this, RECT{0, 0, 12, 96}, kPresetBarId);
    StepScrollBar.Create(this, RECT{0, 0, 12, 96}, kStepBarId);
    NumberEdit.SetChangeHandler([this] { OnEnChangeEdit1001(); });
    DelayEdit.SetChangeHandler([this] { OnEnChangeEdit1002(); });
    InlineEditor.SetKillFocusHandler([this] { OnEnKillfocusEdit1003(); });
    ComboKeysEdit.SetFocusHandler([this] { OnEnSetfocusEdit1005(); });
    InlineEditor.ShowWindow(SW_HIDE);
    InlineEditor.EnableWindow(FALSE);
}

void CQerlDialogKeyMapSettings::PlaceEdits(float s)
{
    const std::string& language = app_.Language;
    const int height = Trunc(18, s) + 1;
    const int width = Trunc(36, s);
    if (language == "zh-CN" || language == "en-US") {
        const bool zh = language == "zh-CN";
        const int numberX = Trunc(zh ? 470.0f : 485.0f, s);
        const int delayX = Trunc(zh ? 470.0f : 480.0f, s);
        NumberEdit.MoveWindow(RECT{numberX, Trunc(112, s) + 1, numberX + width, Trunc(112, s) + 1 + height});
        DelayEdit.MoveWindow(RECT{delayX, Trunc(176, s) + 1, delayX + width, Trunc(176, s) + 1 + height});
    }
    const CFont* font = TheApp().Fonts.Get(Trunc(13, s));
    NumberEdit.SetFont(font);
    DelayEdit.SetFont(font);
    InlineEditor.SetFont(font);
    const int comboX = Trunc(380, s), comboY = Trunc(138, s) + 1;
    ComboKeysEdit.MoveWindow(RECT{comboX, comboY, comboX + Trunc(141, s), comboY + Trunc(52, s) + 1});
    ComboKeysEdit.SetFont(TheApp().Fonts.Get(Trunc(11, s)));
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
    const float s = app.DialogScale > 0.0f ? app.DialogScale : 1.0f;
    CQerlApp& art = TheApp();
    SetUpSkin(&art.KeyMapBitmaps[0][0], &art.KeyMapBitmaps[0][1], &art.KeyMapBitmaps[0][2], s);

    Items = KeyMapItems{};
    FillKeyMapItems(Items, app.DeviceType);
    ScaleKeyMapItems(Items, s);

    PlaceEdits(s);
    PresetScrollBar.SetSkin(&art.ScrollBarBitmap);
    StepScrollBar.SetSkin(&art.ScrollBarBitmap);

    inline_ = {};
    capture_.Stop();
    MenuRow = -1;
    const int page = InitKeyMapState(State, app);
    // A key of another page leaves the marks as the table has them.
    if (page == 0)
        SetSingleModeMarks(State.SingleMode == 1);
    SwitchPage(page);
    return TRUE;
}

// ---- page switching, scrolling, number fields ----

CQerlDialogKeyMapSettings::PresetPage CQerlDialogKeyMapSettings::PresetPageOf(int page)
{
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
    PresetScrollBar.SetListRange(lists.presets->Count(), lists.rows);
    // Page 1's combination has no bar of its own.
    StepScrollBar.SetListRange(CurrentPage == 1 ? 0 : lists.current->Count(), lists.rows);
}

void CQerlDialogKeyMapSettings::SwitchPage(int index)
{
    if (index < 0 || index > 6)
        index = 0;
    CurrentPage = index + 1;
    CQerlApp& art = TheApp();
    background_ = &art.KeyMapBitmaps[index][0];
    hover_ = &art.KeyMapBitmaps[index][1];
    selected_ = &art.KeyMapBitmaps[index][2];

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
    const int p = ScrollRequestPosition(code, thumbPos, info.nPos, info.nMin, info.nMax, static_cast<int>(info.nPage));
    skinBar->SetScrollPos(p);
    const PresetPage lists = PresetPageOf(CurrentPage);
    CPagedList* presets = lists.presets;
    CPagedList* current = lists.current;
    if (!presets)
        return;
    if (bar == &PresetScrollBar) {
        if (ScrollToPreset(*presets, *current, p)) {
            if (CurrentPage != 1)
                StepScrollBar.SetListRange(current->Count(), kMacroView);
        }
    } else if (CurrentPage != 1 && current->Count() > 0) {
        current->SelectIndex(p);
    }
    Invalidate(FALSE);
}

void CQerlDialogKeyMapSettings::OnEnChangeEdit1001()
{
    if (CurrentPage != 2 && CurrentPage != 3)
        return;
    const std::wstring text = NumberEdit.GetWindowText();
    const FieldValue field = CurrentPage == 2 ? CyclesField(text) : EmuDelayField(text);
    if (field.rewrite)
        NumberEdit.SetWindowText(std::to_wstring(field.value));
    if (CurrentPage == 2) {
        State.CurrentMacro.Cycles = field.value;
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
    ComboKeysEdit.HideCaret();
}

// ---- drawing and hit testing ----

void CQerlDialogKeyMapSettings::MoveStateIntoItems()
{
    CAppData& app = app_;
    const std::string& language = app.Language;
    auto rows = [&](int firstId, int count, const CPagedList& list) {
        for (int r = 0; r < count; ++r)
            if (KeyItem* row = Item(firstId + r)) {
                row->Label[language] = list.GetRowText(r);
                row->Selected = r == list.CursorPos;
            }
    };
    switch (CurrentPage) {
    case 1: {
        if (KeyItem* name = Item(kSingleName))
            name->Label[language] = app.KeyCodeName(State.SingleKey, false);
        rows(kComboRow, kComboView, State.ComboPresets);
        std::wstring joined;
        for (int i = 0; i < State.CurrentCombo.Count(); ++i)
            joined += (i ? L" + " : L"") + State.CurrentCombo.Texts[static_cast<std::size_t>(i)];
        if (ComboKeysEdit.GetWindowText() != joined)
            ComboKeysEdit.SetWindowText(joined);
        break;
    }
    case 2: {
        rows(kMacroRow, kMacroView, State.MacroPresets);
        rows(kStepRow, kMacroView, State.CurrentMacro);
        // Setting the texts runs the change handlers, which store the macro
        // into its preset.
        NumberEdit.SetWindowText(std::to_wstring(State.CurrentMacro.Cycles));
        DelayEdit.SetWindowText(std::to_wstring(State.CurrentMacro.Delay));
        SetSelected(kPlayTimes, State.CurrentMacro.PlayMode == 0);
        SetSelected(kPlayHeld, State.CurrentMacro.PlayMode == 1);
        SetSelected(kPlayToggle, State.CurrentMacro.PlayMode == 2);
        SetSelected(kAutoDelay, State.CurrentMacro.IsAutoInterval);
        SetSelected(kRecordedDelay, !State.CurrentMacro.IsAutoInterval);
        if (State.CurrentMacro.IsAutoInterval)
            DelayEdit.EnableWindow(TRUE);
        break;
    }
    case 3:
        rows(kEmuRow, kEmuView, State.EmuPresets);
        rows(kEmuKeyRow, kEmuView, State.CurrentEmu);
        NumberEdit.SetWindowText(std::to_wstring(State.CurrentEmu.Delay));
        break;
    default: {
        const int chosen[] = {State.ChosenMedia, State.ChosenMouse, State.ChosenFunction, State.ChosenPower};
        const int code = chosen[CurrentPage - 4];
        const EntryRange range = CatalogueEntryRange(CurrentPage);
        for (KeyItem& item : Items)
            if (item.Id >= range.first && item.Id <= range.last)
                item.Selected = item.DeviceCode == code;
        break;
    }
    }
}

void CQerlDialogKeyMapSettings::OnPaint()
{
    ToolTip.Activate(FALSE);
    MoveStateIntoItems();
    CSkinnedDialog::OnPaint();
}

void CQerlDialogKeyMapSettings::DrawItemPicture(CDC& memory, KeyItem& item)
{
    if (!IsOnKeyMapPage(item.Id, CurrentPage) || item.TextOnly)
        return;
    CBitmap* source = nullptr;
    if (item.Selected) {
        source = selected_;
    } else if (Inside(item.Rect, MousePoint)) {
        source = hover_;
        if (RaisesCatalogueTip(item.Id)) {
            ToolTip.UpdateTipText(item.TipFor(app_.Language));
            ToolTip.Activate(TRUE);
        }
    }
    CopyArt(memory, source, item.Rect);
}

void CQerlDialogKeyMapSettings::DrawTexts(CDC& window)
{
    for (KeyItem& item : Items)
        if (IsOnKeyMapPage(item.Id, CurrentPage) && (item.TextOnly || item.TextRow) && item.Shown)
            DrawItemText(window, item);
}

LRESULT CQerlDialogKeyMapSettings::OnNcHitTest(POINT screenPoint)
{
    POINT point = screenPoint;
    ScreenToClient(&point);
    MousePoint = point;
    int hits = 0;
    for (KeyItem& item : Items) {
        if (!IsOnKeyMapPage(item.Id, CurrentPage) || item.TextOnly)
            continue;
        const bool inside = Inside(item.Rect, point);
        hits += inside ? 1 : 0;
        if (inside != item.Hover) {
            item.Hover = inside;
            InvalidateRect(&item.Rect, TRUE);
        }
    }
    if (hits > 0)
        return HTCLIENT;
    RECT client{};
    GetClientRect(&client);
    const bool right = point.x > client.right - 6;
    const bool bottom = point.y > client.bottom - 6;
    if (right && bottom)
        return HTBOTTOMRIGHT;
    if (right)
        return HTRIGHT;
    if (bottom)
        return HTBOTTOM;
    return HTCAPTION;
}

BOOL CQerlDialogKeyMapSettings::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        if (msg->hwnd && msg->hwnd == InlineEditor.GetSafeHwnd() && inline_.target != InlineTarget::None)
            OnEnKillfocusEdit1003();
        // Enter never confirms: the platform's OK would end the dialog
        // without storing the assignment.
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

HBRUSH CQerlDialogKeyMapSettings::OnCtlColor(CDC* dc, CEdit* control, UINT kind)
{
    if (!control)
        return CDialog::OnCtlColor(dc, control, kind);
    switch (control->GetDlgCtrlID()) {
    case kNumberEditId:
    case kDelayEditId:
    case kInlineEditorId:
    case kComboKeysId:
        dc->SetTextColor(kEditText);
        dc->SetBkColor(kEditBack);
        return &TheApp().DarkBrush;
    default:
        return CDialog::OnCtlColor(dc, control, kind);
    }
}

// ---- the on-screen keyboard ----

INT_PTR CQerlDialogKeyMapSettings::RunPicker(int pickMode)
{
    QerlDialogVirtual picker(app_);
    picker.PickMode = pickMode;
    return picker.DoModal();
}

void CQerlDialogKeyMapSettings::OpenPicker(int pickMode)
{
    CAppData& app = app_;
    // The picker's own button ends a running capture of its kind without
    // storing it.
    if (capture_.Running())
        StopCapture();
    if (pickMode == kPickSingle) {
        app.PickedKey = State.SingleKey < 0 ? -1 : app.KeyToDeviceCode[State.SingleKey & 0x1FF];
        if (RunPicker(kPickSingle) == IDOK) {
            const int picked = app.PickedKey;
            State.SingleKey = picked < 0 || picked >= kCodeTableSize ? -1 : app.DeviceToKeyCode[picked];
            InvalidateItems(kSingleName);
        }
        return;
    }
    if (State.ComboPresets.Count() == 0)
        return;
    if (RunPicker(kPickCombo) != IDOK)
        return;
    State.CurrentCombo.Clear();
    const int count = std::min(app.PickedComboCount, 6);
    for (int i = 0; i < count && State.CurrentCombo.Count() < kMaxComboKeys; ++i) {
        const int code = app.PickedCombo[i];
        const int key = code < 0 || code >= kCodeTableSize ? -1 : app.DeviceToKeyCode[code];
        State.CurrentCombo.SetRowText(200000, app.KeyCodeName(key, false));
    }
    InvalidateItems(kComboArea, kComboArea + 2);
}

// ---- key capture ----

void CQerlDialogKeyMapSettings::InstallCaptureHook()
{
    if (hookInstalled_)
        return;
    InstallHook(OwnWindow);
    hookInstalled_ = true;
}

void CQerlDialogKeyMapSettings::RemoveCaptureHook()
{
    if (!hookInstalled_)
        return;
    UninstallHook();
    hookInstalled_ = false;
}

void CQerlDialogKeyMapSettings::StartCapture(CaptureMode mode)
{
    const CaptureItems* items = ItemsOf(mode);
    if (!items || capture_.Running())
        return;
    SetSelected(items->start, true);
    SetShown(items->idle, false);
    SetShown(items->busy, true);
    capture_.Start(mode, CaptureTargets{&State.SingleKey, &State.CurrentCombo, &State.CurrentMacro,
                                        &State.CurrentEmu});
    SyncScrollRanges();
    InstallCaptureHook();
}

void CQerlDialogKeyMapSettings::StopCapture()
{
    RemoveCaptureHook();
    if (const CaptureItems* items = ItemsOf(capture_.Mode())) {
        SetSelected(items->start, false);
        SetShown(items->idle, true);
        SetShown(items->busy, false);
        InvalidateItems(items->start);
    }
    capture_.Stop();
}

void CQerlDialogKeyMapSettings::EndAllCaptures()
{
    if (capture_.Running())
        StopCapture();
    RemoveCaptureHook();
}

LRESULT CQerlDialogKeyMapSettings::OnHookKey(WPARAM wParam, LPARAM lParam)
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    ShiftProbe probe;
    if ((wParam & 0xFF) == VK_SHIFT) {
        probe.leftDown = GetAsyncKeyState(VK_LSHIFT) < 0;
        probe.rightDown = GetAsyncKeyState(VK_RSHIFT) < 0;
        probe.leftState = GetKeyState(VK_LSHIFT);
        probe.rightState = GetKeyState(VK_RSHIFT);
    }
    const CaptureEffect effect =
        capture_.OnHookKey(wParam, lParam, now.QuadPart, frequency.QuadPart, probe, ProgramShiftMemory(),
                           app_,
                           CaptureTargets{&State.SingleKey, &State.CurrentCombo, &State.CurrentMacro,
                                          &State.CurrentEmu});
    if (effect.stepRangeDelta != 0)
        SyncScrollRanges();
    if (effect.singleKeyChanged)
        InvalidateItems(kSingleName);
    if (effect.comboChanged)
        InvalidateItems(kComboArea, kComboArea + 2);
    if (effect.macroChanged)
        InvalidateItems(kStepRow, kStepRow + kMacroView - 1);
    if (effect.emuChanged)
        InvalidateItems(kEmuKeyRow, kEmuKeyRow + kEmuView - 1);
    if (effect.comboChanged)
        Invalidate(FALSE); // the combination text lives in edit 1005
    return 1;
}

// ---- inline editor and mouse-action menu ----

void CQerlDialogKeyMapSettings::OpenInlineEditor(const InlineEdit& edit, int firstRowId, int row,
                                                 const std::wstring& text)
{
    if (edit.target == InlineTarget::None)
        return;
    const KeyItem* item = Item(firstRowId + row);
    if (!item)
        return;
    inline_ = edit;
    InlineEditor.MoveWindow(item->Rect);
    InlineEditor.SetWindowText(text);
    InlineEditor.EnableWindow(TRUE);
    InlineEditor.ShowWindow(SW_SHOW);
    InlineEditor.SetFocus();
}

void CQerlDialogKeyMapSettings::NewPreset(const PresetPage& lists)
{
    ::NewPreset(*lists.presets, *lists.current);
    SyncScrollRanges();
    Repaint();
    const std::wstring name =
        FirstFreePresetName(*lists.presets, app_.Language == "zh-CN" ? lists.zhName : lists.enName);
    OpenInlineEditor(OpenPresetNameEdit(lists.target, *lists.presets), lists.firstRowId, lists.presets->CursorPos,
                     name);
    // The suggested name is replaced by what the user types.
    InlineEditor.SelectAll();
}

void CQerlDialogKeyMapSettings::OnEnKillfocusEdit1003()
{
    if (inline_.target == InlineTarget::None)
        return;
    // Closed before hiding: hiding moves the focus and calls here again.
    const InlineEdit edit = inline_;
    inline_ = {};
    CommitInlineEdit(edit, InlineEditor.GetWindowText(), State);
    InlineEditor.EnableWindow(FALSE);
    InlineEditor.ShowWindow(SW_HIDE);
    Invalidate(FALSE);
}

void CQerlDialogKeyMapSettings::OnRButtonUp(UINT, POINT point)
{
    if (inline_.target != InlineTarget::None)
        OnEnKillfocusEdit1003();
    const int id = KeyMapClickItem(Items, CurrentPage, point);
    if (id < kStepRow || id >= kStepRow + kMacroView || CurrentPage != 2)
        return;
    const CPagedList& macro = State.CurrentMacro;
    if (macro.ViewStartAt + (id - kStepRow) >= macro.Count())
        return;
    MenuRow = ItemIndex(id);
    const std::string& language = app_.Language;
    if (language != "zh-CN" && language != "en-US")
        return; // no texts for another language: an empty menu
    const bool zh = language == "zh-CN";
    CMenu menu;
    menu.CreatePopupMenu();
    for (const MenuText& move : kMoveItems)
        menu.AppendMenu(MF_STRING, move.id, zh ? move.zh : move.en);
    for (const ButtonMenu& button : kButtonMenus) {
        CMenu sub;
        sub.CreatePopupMenu();
        for (const MenuText& action : kButtonActions)
            sub.AppendMenu(MF_STRING, button.first + action.id, zh ? action.zh : action.en);
        menu.AppendMenu(MF_POPUP, sub, zh ? button.zh : button.en);
    }
    CMenu wheel;
    wheel.CreatePopupMenu();
    for (const MenuText& item : kWheelItems)
        wheel.AppendMenu(MF_STRING, item.id, zh ? item.zh : item.en);
    menu.AppendMenu(MF_POPUP, wheel, zh ? L"滚轮" : L"Wheel");
    menu.AppendMenu(MF_STRING, kMenuDelete, zh ? L"删除" : L"Delete");
    POINT screen = point;
    ClientToScreen(&screen);
    // The command is applied here rather than posted, so it acts on the row
    // the menu was opened on.
    const UINT chosen = menu.TrackPopupMenu(TPM_LEFTALIGN, screen.x, screen.y, nullptr);
    if (chosen)
        OnCommand(chosen, 0);
}

BOOL CQerlDialogKeyMapSettings::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = static_cast<UINT>(wParam & 0xFFFF);
    if (IsMenuCommand(id) && MenuRow >= 0 && MenuRow < kKeyMapSlots) {
        if (inline_.target != InlineTarget::None)
            OnEnKillfocusEdit1003();
        const int row = Items[static_cast<std::size_t>(MenuRow)].Id - kStepRow;
        if (ApplyMouseMenuCommand(static_cast<int>(id), row, State.CurrentMacro, State.MacroPresets, app_)) {
            SyncScrollRanges();
            Invalidate(FALSE);
        }
        return TRUE;
    }
    return CSkinnedDialog::OnCommand(wParam, lParam);
}
