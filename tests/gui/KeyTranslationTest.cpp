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
        {0, 0, Qt::Key_unknown, {}},
        {250, 0x12345, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyTranslation::Translate(c.keyCode, c.keySym, c.qtKey), c.expected)
            << "key code " << c.keyCode << " symbol " << std::hex << c.keySym;
}

TEST(KeyTranslation, AutoRepeatReleaseIsDroppedAndMessagesCarryAlt)
{
    using KeyTranslation::Delivery;
    EXPECT_EQ(KeyTranslation::Classify(true, false), Delivery::KeyDown);
    EXPECT_EQ(KeyTranslation::Classify(true, true), Delivery::KeyDown);
    EXPECT_EQ(KeyTranslation::Classify(false, true), Delivery::Drop);
    EXPECT_EQ(KeyTranslation::Classify(false, false), Delivery::KeyUp);

    EXPECT_EQ(KeyTranslation::MessageFor(true, 'A', false, false), WM_KEYDOWN);
    EXPECT_EQ(KeyTranslation::MessageFor(true, 'A', true, false), WM_SYSKEYDOWN);
    EXPECT_EQ(KeyTranslation::MessageFor(false, 'A', true, true), WM_KEYUP);
    EXPECT_EQ(KeyTranslation::MessageFor(true, VK_F10, false, false), WM_SYSKEYDOWN);
}

} // namespace
