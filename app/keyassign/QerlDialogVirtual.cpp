/*
 * Runs the on-screen keyboard as a modal picker whose result goes back through CAppData.
 * OnInitDialog sets up the skin and scale, rebuilds the key items, lets the pick rules mark the
 * current pick for PickMode and places the read-only edit. A release is deferred by kClickWaitMs
 * and then handled in ClickAt, where a key goes to ClickPickerKey and the buttons end the dialog;
 * a double click drops the deferred click. After each paint the edit is rewritten with
 * PickerEditText only when its text differs.
 */
#include "app/keyassign/QerlDialogVirtual.h"

#include "app/data/CAppData.h"
#include "app/keyassign/VirtualKeyboardIds.h"
#include "app/skin/SkinArt.h"
#include "app/skin/layouts/ItemScaling.h"
#include "app/skin/rules/SkinPaint.h"
#include "platform/gui/CDC.h"

using namespace virtualids;

QerlDialogVirtual::QerlDialogVirtual(CAppData& app) : CSkinnedDialog(kTemplateId, Items), app_(app) {}

// The default constructor works on the shared TheAppData().
QerlDialogVirtual::QerlDialogVirtual() : QerlDialogVirtual(TheAppData()) {}

BOOL QerlDialogVirtual::OnInitDialog()
{
    CSkinnedDialog::OnInitDialog();
    // The edit is created only once, so a second OnInitDialog reuses it.
    if (!PickedEdit.IsCreated()) {
        PickedEdit.Create(this, kPickedEdit, CEdit::Style{true, true, false});
        PickedEdit.SetFocusHandler([this] { OnEnSetfocusEdit(); });
    }
    CAppData& app = app_;
    // A DialogScale of zero or less counts as 1.
    const float s = app.DialogScale > 0.0f ? app.DialogScale : 1.0f;
    SkinArt& art = TheSkinArt();
    SetUpSkin(&art.VirtualBitmaps[0], &art.VirtualBitmaps[1], &art.VirtualBitmaps[2], s);

    // The items are rebuilt from scratch, and the pick rules mark the current pick before anything
    // is scaled.
    Items = VirtualItems{};
    FillVirtualKeyboard(Items);
    OpenPicker(Items, PickMode, app);

    const int x = ScaledLength(20, s), y = ScaledLength(305, s) + 1;
    PickedEdit.MoveWindow(RECT{x, y, x + ScaledLength(500, s), y + ScaledLength(32, s) + 1});
    PickedEdit.SetFont(art.Fonts.Get(ScaledLength(15, s)));
    ScaleDialogItems(Items, s);
    return TRUE;
}

void QerlDialogVirtual::DrawItemPicture(CDC& memory, KeyItem& item)
{
    // The pick shows over the hover look.
    CBitmap* source = item.Selected                                ? selected_
                      : (!item.TextOnly && item.Rect.Contains(MousePoint)) ? hover_
                                                                   : nullptr;
    CopyArt(memory, source, item.Rect);
}

void QerlDialogVirtual::AfterPaint()
{
    const std::wstring text = PickerEditText(PickMode, app_);
    if (PickedEdit.IsCreated() && PickedEdit.GetWindowText() != text)
        PickedEdit.SetWindowText(text);
}

void QerlDialogVirtual::OnLButtonUp(UINT, POINT point)
{
    DeferClick(point, kClickWaitMs);
}

// In single mode a double click on a key stores its KeyNumber and confirms at once.
void QerlDialogVirtual::OnLButtonDblClk(UINT, POINT point)
{
    // The first click of a double click never acts.
    DropDeferredClick();
    if (PickMode != kPickSingle)
        return; // the second release toggles the key once
    const int index = VirtualHitItem(Items, point);
    if (index < 0 || !IsVirtualKeyId(Items[static_cast<std::size_t>(index)].Id))
        return; // buttons act through the second release
    app_.PickedKey = Items[static_cast<std::size_t>(index)].KeyNumber;
    OnOK();
}

void QerlDialogVirtual::ClickAt(POINT point)
{
    const int index = VirtualHitItem(Items, point);
    if (index < 0)
        return;
    const int id = Items[static_cast<std::size_t>(index)].Id;
    if (IsVirtualKeyId(id)) {
        ClickPickerKey(Items, index, PickMode, app_);
        Invalidate(FALSE);
        return;
    }
    switch (id) {
    case kOkButton: OnOK(); break;
    case kCloseBox:
    case kCancelButton: OnCancel(); break;
    default: break;
    }
}

void QerlDialogVirtual::OnEnSetfocusEdit()
{
    PickedEdit.HideCaret();
}
