// Editing the dialog's lists without the keyboard hook: the inline editor
// over a preset name or a macro delay step, the mouse-action menu on the
// macro steps and the switch between automatic and recorded delays.
#pragma once

#include <string>
#include <string_view>

class CAppData;
class CPagedList;
struct KeyMapWorkingState;

// A delay step: its first '<' is its first character and its first '>' its
// last.
bool IsDelayStep(std::wstring_view step);

// What the inline editor was opened on. The commit goes to that entry (by
// index, not by where the editor happens to stand) and only while the entry
// is still of its kind.
enum class InlineTarget { None, ComboName, MacroName, EmuName, MacroDelay };
struct InlineEdit {
    InlineTarget target = InlineTarget::None;
    int index = -1; // item index in its list
};

// Opens the editor on the cursor row of the page's preset list (a second
// click on the selected row); None when the row holds no entry.
InlineEdit OpenPresetNameEdit(InlineTarget target, const CPagedList& presets);
// Opens the editor on the cursor step of the macro when it is a delay step;
// text receives the number the editor shows.
InlineEdit OpenDelayEdit(const CPagedList& macro, std::wstring& text);

// Stores text into the entry edit was opened on. A name is stored as typed;
// a delay as "<n ms>" with n read by StepDelayField, then the macro goes into
// its cursor preset. Returns whether anything was stored.
bool CommitInlineEdit(const InlineEdit& edit, const std::wstring& text, KeyMapWorkingState& state);

// Delay-mode switches of page 2 (items 203 and 210). Automatic keeps the key
// steps only (every delay step is dropped, wherever it stands); recorded puts
// "<Delay ms>" before every step but the first. Both leave the cursor on the
// last step and set IsAutoInterval.
void SwitchToAutomaticDelay(CPagedList& macro);
void SwitchToRecordedDelays(CPagedList& macro);

// Mouse-action menu command id on view row of the macro: inserts the action
// (twice for a click) with its "<0 ms>" partner, or deletes the row (with
// its delay when delays are recorded); then trims the macro to its limit and
// stores it into the cursor macro preset. Returns false for an id that is no
// menu command or a row that holds no step.
bool ApplyMouseMenuCommand(int id, int row, CPagedList& macro, CPagedList& macroPresets, const CAppData& app);

// The first name made by format ("%d" is n = 1, 2, …) that no entry of presets has.
std::wstring FirstFreePresetName(const CPagedList& presets, std::wstring_view format);
