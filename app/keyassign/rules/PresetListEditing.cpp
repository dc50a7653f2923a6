/*
 * Edits a preset list while keeping the page's current list tied to the cursor preset. Each
 * successful operation ends by reloading current from GetRowChild at the cursor. Clicks and
 * scrolling store current into the cursor preset before moving. New and Remove do not store it.
 */
#include "app/keyassign/rules/PresetListEditing.h"

#include "app/data/CPagedList.h"
#include "app/keyassign/rules/KeyCapture.h"

bool NewPreset(CPagedList& presets, CPagedList& current)
{
    // A full list takes no more: every list must fit a profile.
    if (presets.Count() >= CPagedList::kMaxItems)
        return false;
    presets.SetRowText(200000, L"");
    // CursorPos is read back after the row is added, so current is the new preset's empty list.
    current = presets.GetRowChild(presets.CursorPos);
    return true;
}

bool RemovePreset(CPagedList& presets, CPagedList& current)
{
    if (presets.Count() == 0)
        return false;
    presets.DeleteRow(presets.CursorPos);
    // After the delete the cursor may sit on a different preset, or on none.
    current = presets.GetRowChild(presets.CursorPos);
    return true;
}

RowClick ClickPresetRow(CPagedList& presets, CPagedList& current, int row)
{
    // Rows count from ViewStartAt, but CursorPos and GetRowChild take the view row itself.
    const int index = presets.ViewStartAt + row;
    if (row < 0 || index >= presets.Count())
        return RowClick::Ignored;
    // Storing happens before both outcomes, so a rename click also saves current first.
    StoreIntoCursorPreset(presets, current);
    if (row == presets.CursorPos)
        return RowClick::Rename;
    presets.CursorPos = row;
    current = presets.GetRowChild(row);
    return RowClick::Selected;
}

bool ScrollToPreset(CPagedList& presets, CPagedList& current, int position)
{
    if (presets.Count() == 0)
        return false;
    StoreIntoCursorPreset(presets, current);
    // The cursor that SelectIndex leaves is read back rather than assumed to equal position.
    presets.SelectIndex(position);
    current = presets.GetRowChild(presets.CursorPos);
    return true;
}
