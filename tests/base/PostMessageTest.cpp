/*
 * Checks that PostMessage delivers to the sink installed with SetMessageSink and returns false for
 * a null window or with no sink installed, and that NewWindowHandle gives distinct non-null
 * handles.
 */
#include "platform/base/PlatformBase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Posted { HWND window; UINT message; WPARAM wParam; LPARAM lParam; };

TEST(PlatformBase, PostMessageReachesSinkAndDropsNullWindow)
{
    std::vector<Posted> posted;
    // The sink records every call and reports success.
    platform::SetMessageSink([&](HWND w, UINT m, WPARAM wp, LPARAM lp) {
        posted.push_back({w, m, wp, lp});
        return true;
    });
    HWND window = platform::NewWindowHandle();
    EXPECT_TRUE(PostMessage(window, WM_TRANSFER_PROGRESS, 150, 0));
    EXPECT_FALSE(PostMessage(nullptr, WM_TRANSFER_PROGRESS, 1, 0));
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].window, window);
    // WM_TRANSFER_PROGRESS must equal WM_USER + 103.
    EXPECT_EQ(posted[0].message, WM_USER + 103);
    EXPECT_EQ(posted[0].wParam, 150u);
    platform::SetMessageSink(nullptr);
    EXPECT_FALSE(PostMessage(window, WM_TRANSFER_DONE, 0, 0));
}

TEST(PlatformBase, HandlesAreNeverReused)
{
    HWND a = platform::NewWindowHandle();
    HWND b = platform::NewWindowHandle();
    EXPECT_NE(a, b);
    EXPECT_NE(a, nullptr);
}

} // namespace
