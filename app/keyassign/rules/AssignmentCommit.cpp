/*
 * Moves one key's assignment, CurrentKey on CurrentLevel, between CAppData and the dialog's
 * working state. InitKeyMapState copies the three preset lists, takes each current list from its
 * preset's cursor row and reads the key's Mode, HWCode or ComboKey to pick the opening page index.
 * CommitAssignment writes the chosen page's result back and returns the edited presets.
 * ApplyDefault and ApplyClear change only the working state. The page indices returned here count
 * from 0, while CommitAssignment takes pages 1 to 7.
 */
#include "app/keyassign/rules/AssignmentCommit.h"

#include "app/data/CAppData.h"
#include "app/keyassign/rules/ListViewNormalisation.h"

namespace {

constexpr int kFn = 156;
constexpr int kFn2 = 166;

// Key 0 is not a slot, and levels run from 0 to kLevels - 1.
bool KeySlotValid(int key, int level)
{
    return key > 0 && key < kKeySlots && level >= 0 && level < kLevels;
}

// The presets are copied and normalised, then the current list becomes the child of the preset
// under the cursor, normalised to the child view.
void LoadPresets(CPagedList& presets, CPagedList& current, const CPagedList& stored, int view, int childView)
{
    presets.CopyFrom(stored);
    NormaliseListView(presets, view, childView);
    current = presets.GetRowChild(presets.CursorPos);
    NormaliseListView(current, childView);
}

// Selects the preset holding steps (or adds one) and makes it current.
void OpenOnPreset(CPagedList& presets, CPagedList& current, const CPagedList& steps, int childView)
{
    // The steps are copied, so the app's stored list stays as it is.
    CPagedList normalised(steps);
    NormaliseListView(normalised, childView);
    presets.SelectOrAddPreset(normalised);
    current = presets.GetRowChild(presets.CursorPos);
}

bool InRange(int t, int first, int last)
{
    return t >= first && t <= last;
}

} // namespace

// KEYMODE_MACRO to KEYMODE_POWER move down by two. Every other mode, key and combo included, gives
// index 0, the page they share.
int PageIndexOfMode(int keyMode)
{
    return keyMode >= KEYMODE_MACRO && keyMode <= KEYMODE_POWER ? keyMode - 2 : 0;
}

int InitKeyMapState(KeyMapWorkingState& state, const CAppData& app)
{
    // Every call starts from a fresh state. An invalid slot still gets the three preset lists and
    // opens on page index 0.
    state = KeyMapWorkingState{};
    LoadPresets(state.ComboPresets, state.CurrentCombo, app.PredefinedCombo, kComboView, kComboView);
    LoadPresets(state.MacroPresets, state.CurrentMacro, app.PredefinedMacro, kMacroView, kMacroView);
    LoadPresets(state.EmuPresets, state.CurrentEmu, app.PredefinedEmu, kEmuView, kEmuView);

    const int k = app.CurrentKey;
    const int l = app.CurrentLevel;
    if (!KeySlotValid(k, l))
        return 0;
    const int c = app.HWCode[k][l];
    switch (app.Mode[k][l]) {
    case KEYMODE_KEY:
        // The hardware code is turned into the key code that the dialog shows.
        state.SingleKey = c >= 0 && c < kCodeTableSize ? app.DeviceToKeyCode[c] : -1;
        return 0;
    case KEYMODE_COMBO:
        // SingleMode 0 makes page 1 show the combination instead of the single key.
        state.SingleMode = 0;
        OpenOnPreset(state.ComboPresets, state.CurrentCombo, app.ComboKey[k][l], kComboView);
        return 0;
    case KEYMODE_MACRO:
        OpenOnPreset(state.MacroPresets, state.CurrentMacro, app.ComboKey[k][l], kMacroView);
        return 1;
    case KEYMODE_EMULATE:
        OpenOnPreset(state.EmuPresets, state.CurrentEmu, app.ComboKey[k][l], kEmuView);
        return 2;
    // Catalogue modes keep the hardware code as the chosen code without a range check and return
    // page indices 3 to 6.
    case KEYMODE_MEDIA: state.ChosenMedia = c; return 3;
    case KEYMODE_MOUSE: state.ChosenMouse = c; return 4;
    case KEYMODE_FUNCTION: state.ChosenFunction = c; return 5;
    case KEYMODE_POWER: state.ChosenPower = c; return 6;
    default: return 0;
    }
}

// Does nothing outside program pages 0 to 2 or for codes other than Fn and Fn2. Device types 1–4,
// 21–24, 41–54 and 71–144 take the code on levels 3p to 3p+2; for example, page 1 gives levels 3,
// 4 and 5. Types 5–14 and 55–64 take only Fn, on levels 2p and 2p+1. Types 31–34 put Fn on the
// other one of levels 0 and 1. Levels at or past kLevels are dropped by KeySlotValid.
void ApplyFnRule(CAppData& app, int key, int level, int code)
{
    const int t = app.DeviceType;
    const int p = app.ProgramPage;
    if (p < 0 || p > 2 || (code != kFn && code != kFn2))
        return;
    auto assign = [&](int lv) {
        if (KeySlotValid(key, lv)) {
            app.HWCode[key][lv] = code;
            app.Mode[key][lv] = KEYMODE_FUNCTION;
        }
    };
    if (InRange(t, 1, 4) || InRange(t, 21, 24) || InRange(t, 41, 54) || InRange(t, 71, 144)) {
        for (int layer = 0; layer < 3; ++layer)
            assign(3 * p + layer);
    } else if ((InRange(t, 5, 14) || InRange(t, 55, 64)) && code == kFn) {
        assign(2 * p);
        assign(2 * p + 1);
    } else if (InRange(t, 31, 34) && code == kFn && (level == 0 || level == 1)) {
        assign(1 - level);
    }
}

void CommitAssignment(const KeyMapWorkingState& state, int page, CAppData& app)
{
    const int k = app.CurrentKey;
    const int l = app.CurrentLevel;
    if (!KeySlotValid(k, l))
        return;
    // Clearing the mode first means that a choice the lambdas reject, an empty list or a code of 0
    // or less, leaves the key unassigned.
    app.Mode[k][l] = KEYMODE_NONE;
    auto assignList = [&](const CPagedList& list, int mode) {
        if (list.Count() < 1)
            return;
        app.ComboKey[k][l].CopyFrom(list);
        app.Mode[k][l] = mode;
        // A list assignment keeps its keys in ComboKey and zeroes the hardware code.
        app.HWCode[k][l] = 0;
    };
    auto assignCode = [&](int code, int mode) {
        if (code <= 0)
            return;
        app.HWCode[k][l] = code;
        app.Mode[k][l] = mode;
    };
    switch (page) {
    case 1:
        if (state.SingleMode == 1) {
            // SingleKey -1 maps to device code 0, which assignCode rejects.
            const int device = state.SingleKey >= 0 ? app.KeyToDeviceCode[state.SingleKey & 0x1FF] : 0;
            assignCode(device, KEYMODE_KEY);
        } else {
            assignList(state.CurrentCombo, KEYMODE_COMBO);
        }
        // The edited presets are copied back whether or not the key got a list.
        app.PredefinedCombo.CopyFrom(state.ComboPresets);
        break;
    case 2:
        assignList(state.CurrentMacro, KEYMODE_MACRO);
        app.PredefinedMacro.CopyFrom(state.MacroPresets);
        break;
    case 3:
        assignList(state.CurrentEmu, KEYMODE_EMULATE);
        app.PredefinedEmu.CopyFrom(state.EmuPresets);
        break;
    case 4: assignCode(state.ChosenMedia, KEYMODE_MEDIA); break;
    case 5: assignCode(state.ChosenMouse, KEYMODE_MOUSE); break;
    case 6:
        if (state.ChosenFunction > 0) {
            assignCode(state.ChosenFunction, KEYMODE_FUNCTION);
            // The Fn rule runs after the key's own assignment and may also write other levels of
            // the same key.
            ApplyFnRule(app, k, l, state.ChosenFunction);
        }
        break;
    case 7: assignCode(state.ChosenPower, KEYMODE_POWER); break;
    default: break;
    }
}

// The checks run in this order, so the mouse codes 157, 158, 173 and 198 are caught before the
// catch-all for 135 and up. For example, 157 opens mouse page index 4 and 156 opens function page
// index 5. Codes that match nothing open page index 0 in single-key mode.
int ApplyDefault(KeyMapWorkingState& state, int c, const CAppData& app)
{
    if (c == 76) {
        state.ChosenPower = c;
        return 6;
    }
    if (InRange(c, 108, 125)) {
        state.ChosenMedia = c;
        return 3;
    }
    if (InRange(c, 126, 134) || c == 157 || c == 158 || c == 173 || c == 198) {
        state.ChosenMouse = c;
        return 4;
    }
    if (c >= 135) {
        state.ChosenFunction = c;
        return 5;
    }
    state.SingleMode = 1;
    // A type outside the families has no factory table (-1): no key.
    state.SingleKey = c >= 0 && c < kCodeTableSize ? app.DeviceToKeyCode[c] : -1;
    return 0;
}

int ApplyClear(KeyMapWorkingState& state)
{
    // Only the single-key fields change; the lists and chosen codes stay as they were.
    state.SingleKey = -1;
    state.SingleMode = 1;
    return 0;
}
