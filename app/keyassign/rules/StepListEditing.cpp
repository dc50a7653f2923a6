/*
 * Edits the macro and preset lists of the dialog directly. An inline edit opens on the cursor
 * entry and remembers its list and index; the commit writes back to that index only while it still
 * holds an entry, and, for a delay, only while that entry is still a delay step. The delay-mode
 * switches rebuild the macro in a fresh list, carrying over its cycles, delay and play mode. A
 * menu command maps an id to a key code and count through a table, edits the macro at a view row,
 * trims it to its mode's limit and stores it into the cursor macro preset.
 */
#include "app/keyassign/rules/StepListEditing.h"

#include "app/data/CAppData.h"
#include "app/data/KeyCatalog.h"
#include "app/keyassign/rules/KeyCapture.h"
#include "app/keyassign/rules/KeyMapWorkingState.h"
#include "app/keyassign/rules/NumberField.h"

namespace {

// Row argument used when a step is added to a rebuilt list and when rows are deleted while the
// macro is trimmed.
constexpr int kAppend = 200000;

struct MenuAction {
    int id;
    int code;  // DeviceKeyCode, 0 for delete
    int times;
};

// Id 1147 (code 0) deletes, and a times of 2 inserts the key twice. Id 1146 is absent, so
// FindAction treats it as no command.
constexpr MenuAction kMenuActions[] = {
    {1135, 130, 1}, {1136, 130, 1}, {1137, 130, 2},
    {1138, 131, 1}, {1139, 131, 1}, {1140, 131, 2},
    {1141, 132, 1}, {1142, 132, 1}, {1143, 132, 2},
    {1144, 133, 1}, {1145, 134, 1},
    {1147, 0, 0},
    {1148, 126, 1}, {1149, 127, 1}, {1150, 128, 1}, {1151, 129, 1},
};

const MenuAction* FindAction(int id)
{
    for (const MenuAction& action : kMenuActions)
        if (action.id == id)
            return &action;
    return nullptr;
}

bool IsIndex(const CPagedList& list, int index)
{
    return index >= 0 && index < list.Count();
}

} // namespace

bool IsDelayStep(std::wstring_view step)
{
    // Example: "<30 ms>" passes; "<a>b>" fails because its first '>' is at 2, not 4; a lone "<"
    // fails because find returns npos.
    return !step.empty() && step.front() == L'<' && step.find(L'>') == step.size() - 1;
}

InlineEdit OpenPresetNameEdit(InlineTarget target, const CPagedList& presets)
{
    const int index = presets.ViewStartAt + presets.CursorPos;
    if (!IsIndex(presets, index))
        return {};
    return {target, index};
}

InlineEdit OpenDelayEdit(const CPagedList& macro, std::wstring& text)
{
    const int index = macro.ViewStartAt + macro.CursorPos;
    if (!IsIndex(macro, index) || !IsDelayStep(macro.Texts[index]))
        return {};
    const std::wstring& step = macro.Texts[index];
    // Drops the leading '<' and the last four characters: "<25 ms>" (7 long) gives "25", and a
    // delay step shorter than five characters gives an empty text.
    text = step.size() >= 5 ? step.substr(1, step.size() - 5) : std::wstring();
    return {InlineTarget::MacroDelay, index};
}

bool CommitInlineEdit(const InlineEdit& edit, const std::wstring& text, KeyMapWorkingState& state)
{
    CPagedList* list = nullptr;
    switch (edit.target) {
    case InlineTarget::ComboName: list = &state.ComboPresets; break;
    case InlineTarget::MacroName: list = &state.MacroPresets; break;
    case InlineTarget::EmuName: list = &state.EmuPresets; break;
    case InlineTarget::MacroDelay: list = &state.CurrentMacro; break;
    case InlineTarget::None: return false;
    }
    // The list may have shrunk since the editor opened, so the stored index is checked again here.
    if (!IsIndex(*list, edit.index))
        return false;
    if (edit.target != InlineTarget::MacroDelay) {
        list->Texts[edit.index] = text;
        return true;
    }
    if (!IsDelayStep(list->Texts[edit.index]))
        return false;
    // Only a delay commit stores the macro into its preset; a name commit changes the preset list
    // alone.
    list->Texts[edit.index] = keycatalog::DelayStepText(StepDelayField(text));
    StoreIntoCursorPreset(state.MacroPresets, state.CurrentMacro);
    return true;
}

void SwitchToAutomaticDelay(CPagedList& macro)
{
    // When the macro is already automatic its steps stay untouched and only the flag is set.
    // Otherwise, for example, A, <5 ms>, B becomes A, B.
    if (!macro.IsAutoInterval) {
        CPagedList converted;
        // Fields not copied here keep CPagedList's defaults in the rebuilt list.
        converted.SizeOfView = macro.SizeOfView;
        for (const std::wstring& step : macro.Texts)
            if (!IsDelayStep(step))
                converted.SetRowText(kAppend, step);
        converted.Cycles = macro.Cycles;
        converted.Delay = macro.Delay;
        converted.PlayMode = macro.PlayMode;
        macro = converted;
    }
    macro.IsAutoInterval = true;
}

void SwitchToRecordedDelays(CPagedList& macro)
{
    if (macro.IsAutoInterval) {
        CPagedList converted;
        converted.SizeOfView = macro.SizeOfView;
        for (std::size_t i = 0; i < macro.Texts.size(); ++i) {
            // Example with Delay 30: A, B becomes A, DelayStepText(30), B. An empty macro stays
            // empty.
            if (i > 0)
                converted.SetRowText(kAppend, keycatalog::DelayStepText(macro.Delay));
            converted.SetRowText(kAppend, macro.Texts[i]);
        }
        converted.Cycles = macro.Cycles;
        converted.Delay = macro.Delay;
        converted.PlayMode = macro.PlayMode;
        macro = converted;
    }
    macro.IsAutoInterval = false;
}

bool ApplyMouseMenuCommand(int id, int row, CPagedList& macro, CPagedList& macroPresets, const CAppData& app)
{
    const MenuAction* action = FindAction(id);
    // row is a view row: the range check adds ViewStartAt to it, while DeleteRow and InsertRow
    // receive row itself.
    if (!action || !IsIndex(macro, macro.ViewStartAt + row) || row < 0)
        return false;
    if (action->code == 0) {
        macro.DeleteRow(row);
        // With recorded delays, a second DeleteRow at the same row removes the entry that moved up
        // into it.
        if (!macro.IsAutoInterval)
            macro.DeleteRow(row);
    } else {
        const std::wstring text = app.DeviceKeyName(action->code);
        for (int n = 0; n < action->times; ++n) {
            if (macro.IsAutoInterval) {
                macro.InsertRow(row, text);
            } else if (IsDelayStep(macro.GetRowText(row))) {
                macro.InsertRow(row, text);
                macro.InsertRow(row, keycatalog::DelayStepText(0));
            } else {
                macro.InsertRow(row, keycatalog::DelayStepText(0));
                macro.InsertRow(row, text);
            }
        }
    }
    const int limit = macro.IsAutoInterval ? kMaxAutoSteps : kMaxRecordedSteps;
    // Trims through kAppend until Count is within kMaxAutoSteps or kMaxRecordedSteps; a double
    // insert can push more than one step out.
    while (macro.Count() > limit)
        macro.DeleteRow(kAppend);
    StoreIntoCursorPreset(macroPresets, macro);
    return true;
}

std::wstring FirstFreePresetName(const CPagedList& presets, std::wstring_view format)
{
    const std::size_t at = format.find(L"%d");
    for (int n = 1;; ++n) {
        std::wstring name(format);
        if (at != std::wstring_view::npos)
            name.replace(at, 2, std::to_wstring(n));
        // Only the first "%d" is replaced. For example, "Macro %d" with "Macro 1" taken gives
        // "Macro 2". Without "%d" the format itself is returned on the first pass, even when a
        // preset already has it.
        if (presets.IndexOfText(name) < 0 || at == std::wstring_view::npos)
            return name;
    }
}
