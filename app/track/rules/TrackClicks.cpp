/*
 * Turns a click on the tracking page into a command and moves the one selection mark between
 * items. TrackClickAt walks the slots in order and stops at the first live item under the point.
 * MarkTrackedKey and ChooseKey both go through MarkHolder, so the mark sits on the first key item
 * of the tracked key or, when none carries it, on slot 0.
 */
#include "app/track/rules/TrackClicks.h"

#include "app/track/TrackIds.h"

namespace trackrules {

namespace {

// The first key item of trackedKey, or slot 0 when no key carries it.
KeyItem* MarkHolder(std::span<KeyItem> items, int trackedKey)
{
    for (KeyItem& item : items)
        if (item.Id >= trackids::kFirstKey && item.KeyNumber == trackedKey)
            return &item;
    // An empty span gives null, so both callers then change nothing.
    return items.empty() ? nullptr : &items[0];
}

} // namespace

TrackClick TrackClickAt(std::span<const KeyItem> items, POINT point)
{
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        const KeyItem& item = items[slot];
        if (item.Id <= 0 || !item.Rect.Contains(point))
            continue;
        // Key items past kLastKeyClick fall through to None, just as the title and hint do.
        if (item.Id >= trackids::kFirstKey && item.Id <= trackids::kLastKeyClick)
            return {TrackCommand::Key, static_cast<int>(slot)};
        if (item.Id == trackids::kCloseBox)
            return {TrackCommand::Close, static_cast<int>(slot)};
        return {TrackCommand::None, static_cast<int>(slot)};
    }
    return {};
}

void MarkTrackedKey(std::span<KeyItem> items, int trackedKey)
{
    if (KeyItem* holder = MarkHolder(items, trackedKey))
        holder->Selected = true;
}

bool ChooseKey(std::span<KeyItem> items, int slot, int& trackedKey)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= items.size())
        return false;
    KeyItem& chosen = items[static_cast<std::size_t>(slot)];
    if (chosen.Selected)
        return false;
    // The old mark is cleared before the new one is set, so at most one item holds it after a
    // successful choice.
    if (KeyItem* holder = MarkHolder(items, trackedKey))
        holder->Selected = false;
    chosen.Selected = true;
    trackedKey = chosen.KeyNumber;
    return true;
}

} // namespace trackrules
