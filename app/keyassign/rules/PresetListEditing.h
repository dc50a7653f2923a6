// The preset lists of pages 1 to 3: New, Remove, a click on a preset row and
// the preset scroll bar. Each keeps the page's current list in step with the
// preset under the cursor.
#pragma once

class CPagedList;

// Appends an empty preset with the cursor on it; current becomes its (empty)
// list. The previous current list is not stored. False, with nothing
// changed, on a list that holds the most items a list may.
bool NewPreset(CPagedList& presets, CPagedList& current);

// Deletes the cursor preset; current becomes the list of the preset now under
// the cursor (empty when none is left). False when there is none.
bool RemovePreset(CPagedList& presets, CPagedList& current);

enum class RowClick { Ignored, Selected, Rename };

// A click on view row: an empty row is ignored; otherwise current is stored
// into the cursor preset first, then an unselected row is selected (and its
// list made current) and the selected row asks for the rename editor.
RowClick ClickPresetRow(CPagedList& presets, CPagedList& current, int row);

// The preset bar moved to position: current is stored, the preset at
// position is selected and its list made current. False for an empty list.
bool ScrollToPreset(CPagedList& presets, CPagedList& current, int position);
