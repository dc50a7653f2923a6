// A user's click on a skinned window's item, as the tests give it: the
// release at the centre of the item.
#pragma once

#include "app/skin/KeyItem.h"

#include <gtest/gtest.h>

namespace testsupport {

inline POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Window: any skinned window with its Items and OnLButtonUp.
template <class Window>
void ClickItem(Window& window, int id)
{
    const KeyItem* item = FindItem(window.Items, id);
    ASSERT_NE(item, nullptr) << id;
    window.OnLButtonUp(0, Centre(item->Rect));
}

} // namespace testsupport
