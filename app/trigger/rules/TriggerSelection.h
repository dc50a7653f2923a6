// Which keys of the rapid trigger page are selected. The count is kept by
// the click that marks or clears a key and by Select All, and always equals
// the number of marked keys.
#pragma once

#include "app/skin/KeyItem.h"

#include <span>
#include <vector>

namespace triggerrules {

struct Selection {
    int selectAll = 0; // the Select All toggle: 1 after it marked every key
    int selectedCount = 0;
};

// Flips one key's mark and counts it in or out.
void ToggleKey(KeyItem& key, Selection& selection);

// Marks every key when the toggle is off, else clears every key.
void ToggleSelectAll(std::span<KeyItem> items, Selection& selection);

void ClearSelection(std::span<KeyItem> items, Selection& selection);

// Key numbers of the marked keys, lowest first (the items' order).
std::vector<int> SelectedKeys(std::span<const KeyItem> items);

} // namespace triggerrules
