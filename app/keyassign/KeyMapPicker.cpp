// The single key and the combination picked on the on-screen keyboard.
#include "app/keyassign/CQerlDialogKeyMapSettings.h"

#include "app/data/CAppData.h"
#include "app/keyassign/KeyMapIds.h"
#include "app/keyassign/QerlDialogVirtual.h"
#include "app/keyassign/rules/VirtualKeyboardPick.h"

using namespace keymap;

INT_PTR CQerlDialogKeyMapSettings::RunPicker(int pickMode)
{
    QerlDialogVirtual picker(app_);
    picker.PickMode = pickMode;
    return picker.DoModal();
}

// Stops a running capture, then runs the picker modally. CAppData carries the pick in and out, and
// any result other than IDOK leaves the working state as it was.
void CQerlDialogKeyMapSettings::OpenPicker(int pickMode)
{
    CAppData& app = app_;
    // The picker's own button ends a running capture of its kind without
    // storing it.
    if (capture_.Running())
        StopCapture();
    if (pickMode == kPickSingle) {
        // The picker starts from the current key's device code, looked up with the key masked to 9
        // bits, or from -1 when no key is set. A returned code outside the table clears the key.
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
    // At most six picked codes are read, and fewer once the combo holds kMaxComboKeys. A code
    // outside the table is named as key -1.
    const int count = std::min(app.PickedComboCount, 6);
    for (int i = 0; i < count && State.CurrentCombo.Count() < kMaxComboKeys; ++i) {
        const int code = app.PickedCombo[i];
        const int key = code < 0 || code >= kCodeTableSize ? -1 : app.DeviceToKeyCode[code];
        State.CurrentCombo.SetRowText(200000, app.KeyCodeName(key, false));
    }
    InvalidateItems(kComboArea, kComboArea + 2);
}
