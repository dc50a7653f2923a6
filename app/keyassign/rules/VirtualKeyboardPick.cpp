/*
 * Keeps the picker's highlights and CAppData's hand-over fields in step. OpenPicker sets the
 * starting state, ClickPickerKey changes both on each click, and PickerEditText turns the fields
 * into the edit line. Single mode keeps one code in PickedKey; combo mode keeps up to six codes at
 * the front of PickedCombo, with PickedComboCount of them in use.
 */
#include "app/keyassign/rules/VirtualKeyboardPick.h"

#include "app/data/CAppData.h"

#include <algorithm>

void OpenPicker(VirtualItems& items, int pickMode, CAppData& app)
{
    if (pickMode == kPickSingle) {
        const int index = FindVirtualKey(items, app.PickedKey);
        // FindVirtualKey's 0 means no key, so only an index above 0 is highlighted.
        if (index > 0)
            items[index].Selected = true;
    } else if (pickMode == kPickCombo) {
        std::fill(std::begin(app.PickedCombo), std::end(app.PickedCombo), 0);
        app.PickedComboCount = 0;
    }
}

void ClickPickerKey(VirtualItems& items, int index, int pickMode, CAppData& app)
{
    if (index < 0 || index >= kVirtualSlots || !IsVirtualKeyId(items[index].Id))
        return;
    KeyItem& key = items[index];
    key.Selected = !key.Selected;
    const int code = key.KeyNumber;
    if (pickMode == kPickSingle) {
        const int previous = FindVirtualKey(items, app.PickedKey);
        // When the clicked key was already the picked one, this finds the same key and leaves it
        // cleared, so PickedKey becomes 0.
        if (previous > 0)
            items[previous].Selected = false;
        app.PickedKey = key.Selected ? code : 0;
    } else if (pickMode == kPickCombo) {
        // A profile or an earlier opener can leave the count outside 0..6.
        int& count = app.PickedComboCount;
        count = std::clamp(count, 0, 6);
        if (key.Selected) {
            if (count >= 6)
                key.Selected = false;
            else
                app.PickedCombo[count++] = code;
        } else if (count > 0) {
            --count;
            for (int j = 0; j < 6; ++j) {
                if (app.PickedCombo[j] != code)
                    continue;
                // Example: codes A, B, C with count 3; unpicking B leaves A, C, 0 and a count of
                // 2.
                std::copy(app.PickedCombo + j + 1, app.PickedCombo + 6, app.PickedCombo + j);
                app.PickedCombo[5] = 0;
            }
        }
    }
}

std::wstring PickerEditText(int pickMode, const CAppData& app)
{
    const bool zh = app.Language == "zh-CN";
    if (pickMode == kPickSingle)
        return (zh ? L"单键：" : L"Single:") + app.DeviceKeyName(app.PickedKey);
    if (pickMode != kPickCombo)
        return {};
    std::wstring text = (zh ? L"组合键：" : L"Combo:") + app.DeviceKeyName(app.PickedCombo[0]);
    const int count = std::min(app.PickedComboCount, 6);
    for (int i = 1; i < count; ++i)
        text += L"+" + app.DeviceKeyName(app.PickedCombo[i]);
    return text;
}
