/*
 * Table-driven checks of KeyTranslation. Translate turns a key code, a keysym and a Qt key into a
 * virtual key, scan code and extended flag. Classify decides whether a press or release is
 * delivered, and MessageFor picks the window message for a key.
 */
#include "platform/gui/KeyTranslation.h"

#include <Qt>

#include <gtest/gtest.h>

namespace {

using KeyTranslation::VirtualKey;

TEST(KeyTranslation, KeysMapToHookRecords)
{
    struct Case {
        unsigned keyCode;
        unsigned keySym;
        int qtKey;
        VirtualKey expected;
    };
    // The key code is tried first, the symbol when the key code is 0, and the Qt key when both are
    // 0; an unknown key yields a default VirtualKey. Key code 79 gives two results, so the symbol
    // still decides between keypad digit and Home. Right Control and right Alt keep the left keys'
    // scan codes and differ only by the extended flag.
    const Case cases[] = {
        {9, 0xff1b, 0, {VK_ESCAPE, 0x01, false}},
        {38, 'a', 0, {'A', 0x1E, false}},
        {38, 'A', 0, {'A', 0x1E, false}},        // shifted symbol, same key
        {50, 0xffe1, 0, {VK_LSHIFT, 0x2A, false}},
        {62, 0xffe2, 0, {VK_RSHIFT, 0x36, false}},
        {37, 0xffe3, 0, {VK_LCONTROL, 0x1D, false}},
        {105, 0xffe4, 0, {VK_RCONTROL, 0x1D, true}},
        {64, 0xffe9, 0, {VK_LMENU, 0x38, false}},
        {108, 0xfe03, 0, {VK_RMENU, 0x38, true}}, // AltGr
        {36, 0xff0d, 0, {VK_RETURN, 0x1C, false}},
        {104, 0xff8d, 0, {VK_RETURN, 0x1C, true}}, // keypad Enter
        {106, 0xffaf, 0, {VK_DIVIDE, 0x35, true}},
        {61, '/', 0, {VK_OEM_2, 0x35, false}},
        {110, 0xff50, 0, {VK_HOME, 0x47, true}},
        {119, 0xffff, 0, {VK_DELETE, 0x53, true}},
        {79, 0xffb7, 0, {VK_NUMPAD0 + 7, 0x47, false}}, // keypad 7 with Num Lock
        {79, 0xff95, 0, {VK_HOME, 0x47, false}},        // without: Home, not extended
        {133, 0xffeb, 0, {VK_LWIN, 0x5B, true}},
        {0, 'q', 0, {'Q', 0x10, false}},                 // no key code: by symbol
        {0, 0xfe03, 0, {VK_RMENU, 0x38, true}},
        {0, 0, Qt::Key_Escape, {VK_ESCAPE, 0x01, false}}, // synthetic: by Qt key
        {0, 0, Qt::Key_Enter, {VK_RETURN, 0x1C, true}},
        {0, 0, Qt::Key_F12, {VK_F12, 0x58, false}},
        {0, 0, Qt::Key_F13, {0x7C, 0x64, false}},
        {0, 0, Qt::Key_unknown, {}},
        {250, 0x12345, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyTranslation::Translate(c.keyCode, c.keySym, c.qtKey), c.expected)
            << "key code " << c.keyCode << " symbol " << std::hex << c.keySym;
}

// Keys the key catalogue names beyond the main block, by the key code of the
// usual keymap and by symbol alone (another keymap's key code).
TEST(KeyTranslation, FunctionAndInternetKeysMapToTheirVirtualKeys)
{
    struct Case {
        unsigned keyCode;
        unsigned keySym;
        BYTE vk;
        bool extended;
    };
    // The first rows use key codes of the usual keymap. The last three pass key code 0, so only
    // the symbol is read, and XF86Refresh shares XF86Reload's virtual key 0xA8.
    const Case cases[] = {
        {191, 0xffca, 0x7C, false},      // F13
        {202, 0xffd5, 0x87, false},      // F24
        {166, 0x1008ff26, 0xA6, true},   // XF86Back
        {167, 0x1008ff27, 0xA7, true},   // XF86Forward
        {181, 0x1008ff73, 0xA8, true},   // XF86Reload
        {136, 0xff69, 0xA9, true},       // Stop
        {225, 0x1008ff1b, 0xAA, true},   // XF86Search
        {164, 0x1008ff30, 0xAB, true},   // XF86Favorites
        {180, 0x1008ff18, 0xAC, true},   // XF86HomePage
        {163, 0x1008ff19, 0xB4, true},   // XF86Mail
        {234, 0x1008ff32, 0xB5, true},   // XF86AudioMedia
        {165, 0x1008ff33, 0xB6, true},   // XF86MyComputer
        {148, 0x1008ff1d, 0xB7, true},   // XF86Calculator
        {150, 0x1008ff2f, 0x5F, true},   // XF86Sleep
        {146, 0xff6a, 0x2F, false},      // Help
        {100, 0xff23, 0x1C, false},      // Henkan
        {102, 0xff22, 0x1D, false},      // Muhenkan
        {0, 0xffcb, 0x7D, false},        // F14 by symbol
        {0, 0x1008ff19, 0xB4, true},     // XF86Mail by symbol
        {0, 0x1008ff29, 0xA8, true},     // XF86Refresh
    };
    // Only the virtual key and the extended flag are compared here; scan codes are left out.
    for (const Case& c : cases) {
        const VirtualKey key = KeyTranslation::Translate(c.keyCode, c.keySym, 0);
        EXPECT_EQ(key.vk, c.vk) << "key code " << c.keyCode << " symbol " << std::hex << c.keySym;
        EXPECT_EQ(key.extended, c.extended) << "key code " << c.keyCode << " symbol " << std::hex << c.keySym;
    }
}

TEST(KeyTranslation, AutoRepeatReleaseIsDroppedAndMessagesCarryAlt)
{
    using KeyTranslation::Delivery;
    // A press is delivered whatever the auto-repeat flag. A release is dropped when it is an
    // auto-repeat and delivered as a key-up otherwise.
    EXPECT_EQ(KeyTranslation::Classify(true, false), Delivery::KeyDown);
    EXPECT_EQ(KeyTranslation::Classify(true, true), Delivery::KeyDown);
    EXPECT_EQ(KeyTranslation::Classify(false, true), Delivery::Drop);
    EXPECT_EQ(KeyTranslation::Classify(false, false), Delivery::KeyUp);

    // With the third argument true a press becomes WM_SYSKEYDOWN, and F10 becomes one without it.
    // A release with the third and fourth arguments true is still WM_KEYUP.
    EXPECT_EQ(KeyTranslation::MessageFor(true, 'A', false, false), WM_KEYDOWN);
    EXPECT_EQ(KeyTranslation::MessageFor(true, 'A', true, false), WM_SYSKEYDOWN);
    EXPECT_EQ(KeyTranslation::MessageFor(false, 'A', true, true), WM_KEYUP);
    EXPECT_EQ(KeyTranslation::MessageFor(true, VK_F10, false, false), WM_SYSKEYDOWN);
}

} // namespace
