/*
 * Brings a list loaded from a profile back into a usable view before the dialog shows or scrolls
 * it. Its child lists are brought in line with a second view size, one level down only.
 */
#include "app/keyassign/rules/ListViewNormalisation.h"

#include "app/data/CPagedList.h"
#include "app/keyassign/rules/NumberField.h"

#include <algorithm>

void NormaliseListView(CPagedList& list, int view, int childView)
{
    list.SizeOfView = std::max(view, 1);
    const int count = list.Count();
    list.ViewStartAt = count == 0 ? 0 : std::clamp(list.ViewStartAt, 0, count - 1);
    // Last cursor row is the smaller of the view and the items left from ViewStartAt, e.g. count
    // 5, start 3, view 4 gives min(4, 2) - 1 = 1.
    const int lastRow = count == 0 ? 0 : std::min(list.SizeOfView, count - list.ViewStartAt) - 1;
    list.CursorPos = std::clamp(list.CursorPos, 0, lastRow);
    if (list.PlayMode < 0 || list.PlayMode > 2)
        list.PlayMode = 0;
    list.Cycles = std::clamp(list.Cycles, kMinCycles, kMaxCycles);
    list.Delay = std::clamp(list.Delay, 0, kMaxMacroDelay);
    // Children get childView with the default childView of 0, so grandchildren are left untouched.
    if (childView > 0)
        for (CPagedList& child : list.Children)
            NormaliseListView(child, childView);
}
