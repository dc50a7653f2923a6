/*
 * Tests the low-level keyboard hook by feeding synthetic events through platform::FeedKeyEvent,
 * with a MessageRecorder catching what the hook posts. Each event must be posted to the installed
 * window as WM_HOOK_KEY and swallowed. wParam carries the virtual key, bit 31 for a key-up and bit
 * 30 for a system message, and lParam keeps only the extended flag as bit 24. Installing twice
 * keeps the second window, and after uninstalling nothing is posted.
 */
#include "device/KeshKBHWI.h"
#include "tests/device/ScriptedPeer.h"

#include <gtest/gtest.h>

namespace {

// Set in every expected wParam whose message was WM_KEYUP or WM_SYSKEYUP; kSystem marks the WM_SYS
// variants in the same way.
constexpr WPARAM kRelease = WPARAM{1} << 31;
constexpr WPARAM kSystem = WPARAM{1} << 30;

// Only vkCode and flags are set. The result is the hook's answer: true while a hook swallows the
// event, false once none is installed.
bool Feed(UINT message, DWORD vk, DWORD flags = 0)
{
    KBDLLHOOKSTRUCT event;
    event.vkCode = vk;
    event.flags = flags;
    return platform::FeedKeyEvent(message, event);
}

TEST(KeyboardHook, PostsEveryEventAndSwallowsIt)
{
    devtest::MessageRecorder recorder;
    HWND window = platform::NewWindowHandle();
    InstallHook(window);
    EXPECT_TRUE(Feed(WM_KEYDOWN, 0x41));
    EXPECT_TRUE(Feed(WM_KEYUP, 0x41));
    // Of these flags only LLKHF_EXTENDED reaches the posted lParam, as bit 24; the other bit is
    // dropped, as the expected table shows.
    EXPECT_TRUE(Feed(WM_KEYUP, 0xA3, LLKHF_EXTENDED | 0x10)); // right Ctrl
    EXPECT_TRUE(Feed(WM_SYSKEYDOWN, 0x09));                    // Tab with Alt
    EXPECT_TRUE(Feed(WM_SYSKEYUP, 0x09));
    UninstallHook();

    const auto messages = recorder.Messages();
    const std::pair<WPARAM, LPARAM> expected[] = {
        {0x41, 0}, {0x41 | kRelease, 0}, {0xA3 | kRelease, LPARAM{1} << 24},
        {0x09 | kSystem, 0}, {0x09 | kRelease | kSystem, 0}};
    ASSERT_EQ(messages.size(), std::size(expected));
    for (size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].window, window);
        EXPECT_EQ(messages[i].message, WM_HOOK_KEY);
        EXPECT_EQ(messages[i].wParam, expected[i].first) << i;
        EXPECT_EQ(messages[i].lParam, expected[i].second) << i;
    }
}

TEST(KeyboardHook, SecondInstallReplacesAndUninstallLeavesNone)
{
    devtest::MessageRecorder recorder;
    UninstallHook(); // without an install: nothing happens
    EXPECT_FALSE(platform::KeyboardHookInstalled());

    HWND first = platform::NewWindowHandle();
    HWND second = platform::NewWindowHandle();
    InstallHook(first);
    // Replaces the first install, so the one key-down fed next reaches only the second window.
    InstallHook(second);
    Feed(WM_KEYDOWN, 0x42);
    UninstallHook();
    EXPECT_FALSE(platform::KeyboardHookInstalled());
    // Nothing is installed, so the event is not swallowed and nothing is posted: the recorder
    // holds one message.
    EXPECT_FALSE(Feed(WM_KEYDOWN, 0x43));

    const auto messages = recorder.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].window, second);
}

} // namespace
