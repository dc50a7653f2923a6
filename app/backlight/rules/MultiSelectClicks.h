// What a click on the multi-key colour selection dialog does: the first live
// item under the point decides, text items included, so a click on the Set
// Color caption inside its button reaches the button listed before it. The
// title never closes the dialog.
#pragma once

#include "app/skin/KeyItem.h"

#include <span>

namespace backlightrules {

enum class SelectCommand { None, ToggleKey, Cancel, SetColour };

struct SelectClick {
    SelectCommand command = SelectCommand::None;
    int slot = -1; // the clicked item's place in the array
};

SelectClick SelectClickAt(std::span<const KeyItem> items, POINT point);

} // namespace backlightrules
