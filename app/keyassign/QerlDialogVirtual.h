// The on-screen keyboard: pick one key or a combination of up to six with
// the mouse. The result travels through CAppData's PickedKey, PickedCombo
// and PickedComboCount and the dialog's IDOK or IDCANCEL.
#pragma once

#include "app/keyassign/rules/VirtualKeyboardPick.h"
#include "app/skin/CSkinnedDialog.h"
#include "platform/gui/CEdit.h"

class CAppData;

class QerlDialogVirtual : public CSkinnedDialog {
public:
    static constexpr UINT kTemplateId = 139;
    static constexpr UINT_PTR kClickTimer = kDeferredClickTimer;
    static constexpr UINT kClickWaitMs = 100;

    explicit QerlDialogVirtual(CAppData& app);
    QerlDialogVirtual();

    // 1 one key, 2 a combination; set by the opener before DoModal.
    int PickMode = 0;
    VirtualItems Items;
    CEdit PickedEdit; // virtualids::kPickedEdit

    BOOL OnInitDialog() override;
    // A release starts the double-click wait; the click acts when it ends.
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnLButtonDblClk(UINT flags, POINT point) override;
    // Esc cancels and Enter confirms, as the platform's dialogs have it.
    BOOL PreTranslateMessage(MSG* msg) override { return CDialog::PreTranslateMessage(msg); }
    // The click after its wait.
    void ClickAt(POINT point) override;
    void OnEnSetfocusEdit();
    // Index of the first key with code, 0 when none.
    int FindKeyItem(int code) const { return FindVirtualKey(Items, code); }

protected:
    void DrawItemPicture(CDC& memory, KeyItem& item) override;
    void AfterPaint() override;

private:
    CAppData& app_;
};
