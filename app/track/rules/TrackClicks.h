// What a click on the tracking page does and which key it marks: the first
// live item under the point decides, texts included, so a click on the
// title or hint does nothing.
#pragma once

#include "app/skin/KeyItem.h"

#include <span>

namespace trackrules {

enum class TrackCommand { None, Key, Close };

struct TrackClick {
    TrackCommand command = TrackCommand::None;
    int slot = -1; // the clicked item's place in the array
};

TrackClick TrackClickAt(std::span<const KeyItem> items, POINT point);

// Marks the item of trackedKey as selected; without one the close box's
// slot (slot 0) carries the mark, so the page shows that no key is tracked.
void MarkTrackedKey(std::span<KeyItem> items, int trackedKey);

// Makes the key at slot the tracked one: its mark moves there from the old
// key's item (or slot 0) and trackedKey takes its number. False, changing
// nothing, when that key is tracked already.
bool ChooseKey(std::span<KeyItem> items, int slot, int& trackedKey);

} // namespace trackrules
