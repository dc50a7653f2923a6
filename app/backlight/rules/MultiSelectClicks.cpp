#include "app/backlight/rules/MultiSelectClicks.h"

#include "app/backlight/MultiSelectIds.h"

namespace backlightrules {

SelectClick SelectClickAt(std::span<const KeyItem> items, POINT point)
{
    using namespace multiselect;
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        const KeyItem& item = items[slot];
        if (item.Id <= 0 || !item.Rect.Contains(point))
            continue;
        const int at = static_cast<int>(slot);
        if (item.Id >= kFirstKeyId && item.Id <= kLastKeyId)
            return {SelectCommand::ToggleKey, at};
        // The title carries the close box's id; a release on it (where the
        // window manager did not take the press as a drag) closes nothing.
        if (item.Id == kCloseBox)
            return {item.TextOnly ? SelectCommand::None : SelectCommand::Cancel, at};
        if (item.Id == kSetColorButton)
            return {SelectCommand::SetColour, at};
        return {SelectCommand::None, at};
    }
    return {};
}

} // namespace backlightrules
