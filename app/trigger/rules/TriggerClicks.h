// What a click on the rapid trigger page or on its value editor does: the
// first live item under the point decides, captions included, so a click
// on a caption reaches the button listed before it.
#pragma once

#include "app/data/CAppData.h"
#include "app/skin/KeyItem.h"
#include "app/trigger/layouts/TriggerLayout.h"

#include <span>

namespace triggerrules {

enum class PageCommand { None, Key, Cancel, SelectAll, Set, Read, Write, Ok, Track };

struct PageClick {
    PageCommand command = PageCommand::None;
    int slot = -1; // the clicked item's place in the array
};

PageClick PageClickAt(std::span<const KeyItem> items, POINT point);

enum class EditorCommand { None, Cancel, Ok, Step };

struct EditorClick {
    EditorCommand command = EditorCommand::None;
    int id = 0;
};

EditorClick EditorClickAt(std::span<const KeyItem> items, POINT point);

// One step of the editor's button id on trigger, within range and 0..4 for
// the threshold; the upper point stays below the lower one. False when the
// step is not allowed and nothing changed.
bool ApplyEditorStep(int id, KeyTrigger& trigger, const TriggerRange& range);

} // namespace triggerrules
