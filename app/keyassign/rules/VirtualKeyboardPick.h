// What the on-screen keyboard picker does with its hand-over fields in
// CAppData (PickedKey, PickedCombo, PickedComboCount) as keys are clicked.
#pragma once

#include "app/keyassign/rules/VirtualKeyboardLayout.h"

#include <string>

class CAppData;

enum PickMode { kPickSingle = 1, kPickCombo = 2 };

// At initialisation: mode 1 highlights the key of PickedKey; mode 2 empties
// the combination.
void OpenPicker(VirtualItems& items, int pickMode, CAppData& app);

// A single click on the key at index: toggles its highlight and updates the
// hand-over fields. A seventh combination key is refused. Other modes only
// change the highlight. Does nothing for an index that is no key.
void ClickPickerKey(VirtualItems& items, int index, int pickMode, CAppData& app);

// The text of the picker's edit line: "Single:%s", "Combo:%s" + "+%s"…, or
// their Chinese forms; empty for another mode.
std::wstring PickerEditText(int pickMode, const CAppData& app);
