// The dialog's picture: the working state moved into the items, each item's
// art and text on the current page, the hit test and the edits' colours.
#include "app/keyassign/CQerlDialogKeyMapSettings.h"

#include "app/data/CAppData.h"
#include "app/keyassign/KeyMapIds.h"
#include "app/keyassign/rules/FunctionCatalogPages.h"
#include "app/skin/SkinArt.h"
#include "app/skin/rules/SkinPaint.h"
#include "platform/gui/CDC.h"

using namespace keymap;

namespace {

constexpr COLORREF kEditText = 0x006FFF;
constexpr COLORREF kEditBack = RGB(20, 20, 20);

} // namespace

// Copies the working state into the items and edits of the current page before each paint, so that
// drawing reads only the items. List rows take their labels in the app's language, and the row at
// the list's cursor is marked selected. A catalogue page marks the entry whose device code equals
// the chosen code.
void CQerlDialogKeyMapSettings::MoveStateIntoItems()
{
    CAppData& app = app_;
    const std::string& language = app.Language;
    // Row r of the view fills the item with id firstId + r, and ids that have no item are skipped.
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
        // Example: the combo texts Ctrl and A join to "Ctrl + A", and an empty combo gives an
        // empty string.
        std::wstring joined;
        for (int i = 0; i < State.CurrentCombo.Count(); ++i)
            joined += (i ? L" + " : L"") + State.CurrentCombo.Texts[static_cast<std::size_t>(i)];
        // Writing only when the text differs keeps a paint from rewriting an edit that already
        // shows the combo.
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
        // The play modes 0, 1 and 2 show as a one-of-three choice, and the two delay choices
        // mirror IsAutoInterval.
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
        // NumberEdit holds the cycle count on page 2 and the emulation delay here, so its text
        // changes with the page.
        NumberEdit.SetWindowText(std::to_wstring(State.CurrentEmu.Delay));
        break;
    default: {
        // Catalogue pages index this array by page minus 4: page 4 gives ChosenMedia, 5
        // ChosenMouse, 6 ChosenFunction and 7 ChosenPower.
        const int chosen[] = {State.ChosenMedia, State.ChosenMouse, State.ChosenFunction, State.ChosenPower};
        const int code = chosen[CurrentPage - 4];
        const EntryRange range = CatalogueEntryRange(CurrentPage);
        // Items outside the page's entry range keep their Selected flag.
        for (KeyItem& item : Items)
            if (item.Id >= range.first && item.Id <= range.last)
                item.Selected = item.DeviceCode == code;
        break;
    }
    }
}

// hoveredTip_ is cleared before the base paint and read after it. The tooltip therefore shows only
// when something drawn in this paint set it, as DrawItemPicture does for a hovered catalogue
// entry; otherwise the tooltip is switched off.
void CQerlDialogKeyMapSettings::OnPaint()
{
    hoveredTip_.reset();
    // The state must reach the items before the base paint draws them.
    MoveStateIntoItems();
    CSkinnedDialog::OnPaint();
    if (hoveredTip_) {
        ToolTip.UpdateTipText(*hoveredTip_);
        ToolTip.Activate(TRUE);
    } else {
        ToolTip.Activate(FALSE);
    }
}

// Art is drawn only for non-text items of the current page. Selection wins over hover, so a
// selected entry never raises the tip, even under the mouse. A hovered entry raises it when
// RaisesCatalogueTip accepts its id, and MousePoint is the point OnNcHitTest stored.
void CQerlDialogKeyMapSettings::DrawItemPicture(CDC& memory, KeyItem& item)
{
    if (!IsOnKeyMapPage(item.Id, CurrentPage) || item.TextOnly)
        return;
    CBitmap* source = nullptr;
    if (item.Selected) {
        source = selected_;
    } else if (item.Rect.Contains(MousePoint)) {
        source = hover_;
        if (RaisesCatalogueTip(item.Id))
            hoveredTip_ = item.TipFor(app_.Language);
    }
    CopyArt(memory, source, item.Rect);
}

// Writes the text of the current page's shown items that are text-only or text rows.
void CQerlDialogKeyMapSettings::DrawTexts(CDC& window)
{
    for (KeyItem& item : Items)
        if (IsOnKeyMapPage(item.Id, CurrentPage) && (item.TextOnly || item.TextRow) && item.Shown)
            DrawItemText(window, item);
}

// Stores the client-space mouse point for the art and tip, and repaints each item whose hover
// state flips. Over any item the point counts as client area, so clicks reach the dialog.
// Elsewhere a 6-pixel strip along the right and bottom edges resizes the window and the rest drags
// it like a caption. Example: with client right 600, x 597 exceeds 594 and counts as the right
// edge.
LRESULT CQerlDialogKeyMapSettings::OnNcHitTest(POINT screenPoint)
{
    POINT point = screenPoint;
    ScreenToClient(&point);
    MousePoint = point;
    int hits = 0;
    for (KeyItem& item : Items) {
        if (!IsOnKeyMapPage(item.Id, CurrentPage) || item.TextOnly)
            continue;
        const bool inside = item.Rect.Contains(point);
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

HBRUSH CQerlDialogKeyMapSettings::OnCtlColor(CDC* dc, CEdit* control, UINT kind)
{
    if (!control)
        return CDialog::OnCtlColor(dc, control, kind);
    // The four edits share one text colour, background and skin brush, and every other control
    // keeps the base colours.
    switch (control->GetDlgCtrlID()) {
    case kNumberEditId:
    case kDelayEditId:
    case kInlineEditorId:
    case kComboKeysId:
        dc->SetTextColor(kEditText);
        dc->SetBkColor(kEditBack);
        return &TheSkinArt().DarkBrush;
    default:
        return CDialog::OnCtlColor(dc, control, kind);
    }
}
