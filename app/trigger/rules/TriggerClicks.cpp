/*
 * Turns clicks on the rapid trigger page and on its value editor into commands, and applies the
 * editor's step buttons. Both click paths find the first live item under the point and then look
 * its id up in an id-range table. The page reports the item's slot, and the editor reports the id,
 * which ApplyEditorStep later takes.
 */
#include "app/trigger/rules/TriggerClicks.h"

#include "app/trigger/TriggerIds.h"
#include "app/trigger/TriggerSetIds.h"

#include <array>

namespace triggerrules {

namespace {

// An inclusive id range mapped to one command; a single id has first equal to last.
template <typename Command>
struct IdRow {
    int first;
    int last;
    Command command;
};

// Every id from kFirstKey through kLastKeyClick is a key click; the close box and Cancel both give
// Cancel.
constexpr auto kPageCommands = std::to_array<IdRow<PageCommand>>({
    {triggerids::kFirstKey, triggerids::kLastKeyClick, PageCommand::Key},
    {triggerids::kCloseBox, triggerids::kCloseBox, PageCommand::Cancel},
    {triggerids::kCancelButton, triggerids::kCancelButton, PageCommand::Cancel},
    {triggerids::kSelectAllButton, triggerids::kSelectAllButton, PageCommand::SelectAll},
    {triggerids::kSetButton, triggerids::kSetButton, PageCommand::Set},
    {triggerids::kReadButton, triggerids::kReadButton, PageCommand::Read},
    {triggerids::kWriteButton, triggerids::kWriteButton, PageCommand::Write},
    {triggerids::kOkButton, triggerids::kOkButton, PageCommand::Ok},
    {triggerids::kTrackButton, triggerids::kTrackButton, PageCommand::Track},
});

// The last row turns every id from kUpperMinus through kThresholdPlus into Step; ApplyEditorStep
// then refuses any id it has no case for.
constexpr auto kEditorCommands = std::to_array<IdRow<EditorCommand>>({
    {triggersetids::kCloseBox, triggersetids::kCloseBox, EditorCommand::Cancel},
    {triggersetids::kCancelButton, triggersetids::kCancelButton, EditorCommand::Cancel},
    {triggersetids::kOkButton, triggersetids::kOkButton, EditorCommand::Ok},
    {triggersetids::kUpperMinus, triggersetids::kThresholdPlus, EditorCommand::Step},
});

// The first live item holding point, or -1.
int SlotAt(std::span<const KeyItem> items, POINT point)
{
    // Items are tried in array order and the first hit wins, so an earlier item shadows any later
    // one it overlaps; items with Id 0 or below are skipped.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Id > 0 && items[i].Rect.Contains(point))
            return static_cast<int>(i);
    return -1;
}

template <typename Command, std::size_t N>
Command CommandOf(const std::array<IdRow<Command>, N>& table, int id)
{
    // Rows are searched in order; an id that no row covers gives None.
    for (const auto& row : table)
        if (id >= row.first && id <= row.last)
            return row.command;
    return Command::None;
}

// The highest threshold index the step buttons can reach.
constexpr int kLastThreshold = 4;

} // namespace

PageClick PageClickAt(std::span<const KeyItem> items, POINT point)
{
    const int slot = SlotAt(items, point);
    if (slot < 0)
        return {};
    // A live item with an unlisted id still reports its slot, with the command None.
    return {CommandOf(kPageCommands, items[static_cast<std::size_t>(slot)].Id), slot};
}

EditorClick EditorClickAt(std::span<const KeyItem> items, POINT point)
{
    const int slot = SlotAt(items, point);
    if (slot < 0)
        return {};
    const int id = items[static_cast<std::size_t>(slot)].Id;
    return {CommandOf(kEditorCommands, id), id};
}

bool ApplyEditorStep(int id, KeyTrigger& t, const TriggerRange& r)
{
    using namespace triggersetids;
    // These defaults serve the minus buttons (the upper point, one down); each case overrides only
    // what differs.
    int KeyTrigger::*field = &KeyTrigger::TriggerUp;
    int delta = -1;
    bool allowed = false;
    switch (id) {
    case kUpperMinus:
        allowed = t.TriggerUp > r.minUp;
        break;
    case kUpperPlus:
        // This keeps the upper point at least two below the lower one: with up 10 and down 12, up
        // may become 11, but with up 11 and down 12 it may not.
        allowed = t.TriggerUp + 1 < t.TriggerDown && t.TriggerUp < r.maxUp;
        delta = 1;
        break;
    case kLowerMinus:
        field = &KeyTrigger::TriggerDown;
        // This is the same gap rule seen from the lower point's side.
        allowed = t.TriggerUp < t.TriggerDown - 1 && t.TriggerDown > r.minDown;
        break;
    case kLowerPlus:
        field = &KeyTrigger::TriggerDown;
        allowed = t.TriggerDown < r.maxDown;
        delta = 1;
        break;
    case kThresholdMinus:
        field = &KeyTrigger::TriggerThreshold;
        allowed = t.TriggerThreshold > 0;
        break;
    case kThresholdPlus:
        field = &KeyTrigger::TriggerThreshold;
        allowed = t.TriggerThreshold < kLastThreshold;
        delta = 1;
        break;
    // An unknown id leaves allowed false, so the trigger is untouched.
    default:
        break;
    }
    if (!allowed)
        return false;
    // The step goes through the chosen member pointer, so one line applies every case.
    t.*field += delta;
    return true;
}

} // namespace triggerrules
