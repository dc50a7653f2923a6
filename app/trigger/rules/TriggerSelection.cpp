/*
 * Keeps the page's key marks and Selection's counter in step. ToggleKey flips one key,
 * ToggleSelectAll marks every key or clears them all, and SelectedKeys reads the marked key
 * numbers back in item order.
 */
#include "app/trigger/rules/TriggerSelection.h"

#include "app/trigger/TriggerIds.h"

namespace triggerrules {

namespace {

// Only items at or past kFirstKey that carry a key number count as keys; buttons and captions are
// left alone.
bool IsKey(const KeyItem& item) { return item.Id >= triggerids::kFirstKey && item.KeyNumber > 0; }

} // namespace

void ToggleKey(KeyItem& key, Selection& selection)
{
    key.Selected = !key.Selected;
    selection.selectedCount += key.Selected ? 1 : -1;
}

void ToggleSelectAll(std::span<KeyItem> items, Selection& selection)
{
    if (selection.selectAll) {
        ClearSelection(items, selection);
        return;
    }
    int count = 0;
    for (KeyItem& item : items)
        if (IsKey(item)) {
            item.Selected = true;
            ++count;
        }
    // The toggle becomes 1, and the count becomes the number of keys just marked.
    selection = {1, count};
}

void ClearSelection(std::span<KeyItem> items, Selection& selection)
{
    for (KeyItem& item : items)
        if (IsKey(item))
            item.Selected = false;
    selection = {};
}

std::vector<int> SelectedKeys(std::span<const KeyItem> items)
{
    std::vector<int> keys;
    for (const KeyItem& item : items)
        if (IsKey(item) && item.Selected)
            keys.push_back(item.KeyNumber);
    return keys;
}

} // namespace triggerrules
