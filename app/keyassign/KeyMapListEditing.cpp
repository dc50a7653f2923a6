// Editing the lists in place: the editor over a row (new preset names,
// renames), Enter closing it, and the mouse-action menu of the macro steps.
#include "app/keyassign/CQerlDialogKeyMapSettings.h"

#include "app/data/CAppData.h"
#include "app/keyassign/KeyMapIds.h"
#include "app/keyassign/rules/PresetListEditing.h"
#include "platform/gui/CMenu.h"

using namespace keymap;

namespace {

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

} // namespace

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
    if (!::NewPreset(*lists.presets, *lists.current))
        return;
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

BOOL CQerlDialogKeyMapSettings::PreTranslateMessage(MSG* msg)
{
    // A key typed while a click waits comes after that click; when the click
    // starts a capture, the key is the capture's first, as the hook would
    // have taken it, and never Cancel.
    if (msg->message == WM_KEYDOWN && ActOnWaitingClick() && capture_.Running()) {
        OnHookKey(EncodeHookWParam(static_cast<int>(msg->wParam & 0xFF), false, false),
                  EncodeHookLParam((msg->lParam >> 24) & 1));
        return TRUE;
    }
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        if (msg->hwnd && msg->hwnd == InlineEditor.GetSafeHwnd() && inline_.target != InlineTarget::None)
            OnEnKillfocusEdit1003();
        // Enter never confirms: the platform's OK would end the dialog
        // without storing the assignment.
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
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
