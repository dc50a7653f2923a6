/*
 * Builds the picker's 120 items from two constant tables, six window rows followed by the key
 * rows, and answers lookups over the filled array. Compile-time checks tie the tables to
 * kVirtualSlots and to the virtualids key range, so adding or dropping a row without matching
 * changes fails the build. Key items get their DeviceKeyCode and a tip from a small override
 * table; window items get two labels, a text-only flag and a font size. FindVirtualKey and
 * VirtualHitItem scan in array order, so the earlier item wins.
 */
#include "app/keyassign/rules/VirtualKeyboardLayout.h"

#include "app/keyassign/VirtualKeyboardIds.h"

using namespace virtualids;

namespace {

// One window item: its id, Chinese and English labels, whether it is drawn as text only, its font
// size and client rectangle.
struct WindowRow {
    int id;
    const wchar_t* zh;
    const wchar_t* en;
    bool textOnly;
    int font;
    RECT rect;
};

// Each of the three ids appears twice, once as a button and once as its text. The OK button's
// rectangle (y 304-338) contains the OK text's (y 314-338), so VirtualHitItem returns the button
// for any point on that text.
constexpr WindowRow kWindow[] = {
    {kCloseBox, L"", L"", false, 13, {893, 12, 916, 35}},
    {kOkButton, L"确定", L"OK", false, 13, {570, 304, 652, 338}},
    {kCancelButton, L"取消", L"Cancel", false, 13, {667, 304, 752, 338}},
    {kCloseBox, L"虚拟键盘", L"Virtual Keyboard", true, 17, {400, 17, 540, 37}},
    {kOkButton, L"确定", L"OK", true, 13, {570, 314, 652, 338}},
    {kCancelButton, L"取消", L"Cancel", true, 13, {667, 314, 752, 338}},
};

// A key: its item id, the cap shown in both languages, its DeviceKeyCode and its rectangle.
struct KeyRow {
    int id;
    const wchar_t* label;
    int code;
    RECT rect;
};

// Rows in fill order, kFirstKeyId at position 6.
constexpr KeyRow kKeys[] = {
    {100, L"Esc", 1, {30, 65, 65, 98}},
    {101, L"F1", 2, {68, 65, 103, 98}},
    {102, L"F2", 3, {106, 65, 141, 98}},
    {103, L"F3", 4, {144, 65, 179, 98}},
    {104, L"F4", 5, {182, 65, 217, 98}},
    {105, L"F5", 6, {220, 65, 256, 98}},
    {106, L"F6", 7, {259, 65, 294, 98}},
    {107, L"F7", 8, {297, 65, 332, 98}},
    {108, L"F8", 9, {335, 65, 370, 98}},
    {109, L"F9", 10, {373, 65, 408, 98}},
    {110, L"F10", 11, {410, 65, 447, 98}},
    {111, L"F11", 12, {448, 65, 485, 98}},
    {112, L"F12", 13, {486, 65, 523, 98}},
    {113, L"F13", 210, {525, 65, 562, 98}},
    {114, L"F14", 211, {564, 65, 600, 98}},
    {115, L"~", 14, {30, 103, 65, 136}},
    {116, L"1", 15, {68, 103, 103, 136}},
    {117, L"2", 16, {106, 103, 141, 136}},
    {118, L"3", 17, {144, 103, 179, 136}},
    {119, L"4", 18, {183, 103, 218, 136}},
    {120, L"5", 19, {221, 103, 256, 136}},
    {121, L"6", 20, {259, 103, 294, 136}},
    {122, L"7", 21, {297, 103, 332, 136}},
    {123, L"8", 22, {335, 103, 370, 136}},
    {124, L"9", 23, {373, 103, 408, 136}},
    {125, L"0", 24, {410, 103, 447, 136}},
    {126, L"-", 25, {450, 103, 485, 136}},
    {127, L"+", 26, {488, 103, 523, 136}},
    {128, L"BackSpace", 27, {525, 103, 600, 136}},
    {129, L"Tab", 28, {30, 141, 86, 174}},
    {130, L"Q", 29, {89, 141, 124, 174}},
    {131, L"W", 30, {127, 141, 162, 174}},
    {132, L"E", 31, {165, 141, 200, 174}},
    {133, L"R", 32, {203, 141, 238, 174}},
    {134, L"T", 33, {242, 141, 277, 174}},
    {135, L"Y", 34, {280, 141, 315, 174}},
    {136, L"U", 35, {318, 141, 353, 174}},
    {137, L"I", 36, {356, 141, 391, 174}},
    {138, L"O", 37, {394, 141, 429, 174}},
    {139, L"P", 38, {432, 141, 467, 174}},
    {140, L"[", 39, {470, 141, 505, 174}},
    {141, L"]", 40, {508, 141, 543, 174}},
    {142, L"\\", 41, {546, 141, 600, 174}},
    {143, L"Caps Lock", 42, {30, 179, 95, 211}},
    {144, L"A", 43, {97, 178, 132, 211}},
    {145, L"S", 44, {135, 178, 170, 211}},
    {146, L"D", 45, {173, 178, 208, 211}},
    {147, L"F", 46, {212, 178, 247, 211}},
    {148, L"G", 47, {250, 178, 285, 211}},
    {149, L"H", 48, {288, 178, 323, 211}},
    {150, L"J", 49, {326, 178, 361, 211}},
    {151, L"K", 50, {364, 178, 399, 211}},
    {152, L"L", 51, {402, 178, 437, 211}},
    {153, L";", 52, {440, 178, 474, 211}},
    {154, L"'", 53, {478, 178, 512, 211}},
    {155, L"Enter", 54, {516, 178, 600, 211}},
    {156, L"Shift", 55, {30, 215, 77, 248}},
    {157, L"<>", 204, {80, 215, 115, 248}},
    {158, L"Z", 56, {120, 215, 155, 248}},
    {159, L"X", 57, {158, 215, 193, 248}},
    {160, L"C", 58, {196, 215, 230, 248}},
    {161, L"V", 59, {234, 215, 268, 248}},
    {162, L"B", 60, {272, 215, 306, 248}},
    {163, L"N", 61, {310, 215, 344, 248}},
    {164, L"M", 62, {348, 215, 382, 248}},
    {165, L"<", 63, {386, 215, 420, 248}},
    {166, L">", 64, {425, 215, 460, 248}},
    {167, L"?", 65, {463, 215, 499, 248}},
    {168, L"Shift", 66, {502, 215, 600, 248}},
    {169, L"Ctrl", 67, {30, 252, 77, 287}},
    {170, L"Win", 68, {80, 252, 127, 287}},
    {171, L"Alt", 69, {130, 252, 177, 287}},
    {172, L"Space", 70, {180, 252, 400, 287}},
    {173, L"Alt", 71, {403, 252, 450, 287}},
    {174, L"Win", 72, {453, 252, 500, 287}},
    {175, L"Menu", 73, {503, 252, 550, 287}},
    {176, L"Ctrl", 74, {553, 252, 600, 287}},
    {177, L"F15", 212, {622, 65, 656, 98}},
    {178, L"F16", 213, {660, 65, 694, 98}},
    {179, L"F17", 214, {698, 65, 732, 98}},
    {180, L"PrtScreen", 78, {622, 103, 656, 136}},
    {181, L"ScrollLock", 79, {660, 103, 694, 136}},
    {182, L"Pause", 80, {698, 103, 732, 136}},
    {183, L"Insert", 81, {622, 141, 656, 174}},
    {184, L"Home", 82, {660, 141, 694, 174}},
    {185, L"PgUp", 83, {698, 141, 732, 174}},
    {186, L"Delete", 84, {622, 178, 656, 211}},
    {187, L"End", 85, {660, 178, 694, 211}},
    {188, L"PgDown", 86, {698, 178, 732, 211}},
    {189, L"Up", 87, {660, 215, 694, 248}},
    {190, L"Left", 88, {622, 252, 656, 287}},
    {191, L"Down", 89, {660, 252, 694, 287}},
    {192, L"Right", 90, {698, 252, 732, 287}},
    {193, L"F18", 215, {756, 65, 790, 98}},
    {194, L"F19", 216, {794, 65, 828, 98}},
    {195, L"F20", 217, {832, 65, 866, 98}},
    {196, L"F21", 218, {870, 65, 904, 98}},
    {197, L"NumLock", 91, {756, 103, 790, 136}},
    {198, L"KP/", 92, {794, 103, 828, 136}},
    {199, L"KP*", 93, {832, 103, 866, 136}},
    {200, L"KP7", 94, {756, 141, 790, 174}},
    {201, L"KP8", 95, {794, 141, 828, 174}},
    {202, L"KP9", 96, {832, 141, 866, 174}},
    {203, L"KP4", 97, {756, 178, 790, 211}},
    {204, L"KP5", 98, {794, 178, 828, 211}},
    {205, L"KP6", 99, {832, 178, 866, 211}},
    {206, L"KP1", 100, {756, 215, 790, 248}},
    {207, L"KP2", 101, {794, 215, 828, 248}},
    {208, L"KP3", 102, {832, 215, 866, 248}},
    {209, L"KP0", 103, {756, 252, 828, 287}},
    {210, L"KP.", 104, {832, 252, 866, 287}},
    {211, L"KP-", 105, {870, 103, 904, 136}},
    {212, L"KP+", 106, {870, 141, 904, 211}},
    {213, L"KPEnter", 107, {870, 215, 904, 287}},};

// Keys whose name differs from their cap.
struct TipRow {
    int id;
    const wchar_t* tip;
};
// Ids are key item ids, for example 170 is the Win beside the left Alt; keys not listed here use
// their label as tip.
constexpr TipRow kTips[] = {
    {170, L"LWin"}, {171, L"LAlt"}, {173, L"RAlt"}, {174, L"RWin"}, {175, L"App"}, {176, L"RCtrl"}, {180, L"PrintScreen"},
};

// Example: id 170, labelled Win, gives LWin; id 172 is not listed and gives its label Space.
const wchar_t* TipOf(const KeyRow& key)
{
    for (const TipRow& row : kTips)
        if (row.id == key.id)
            return row.tip;
    return key.label;
}

// The 6 window rows plus the 114 key rows (ids 100-213) must fill every one of the kVirtualSlots
// positions.
static_assert(std::size(kWindow) + std::size(kKeys) == kVirtualSlots);

// Requires consecutive ids from kFirstKeyId; with the first row's id of 100, this fixes
// kFirstKeyId at 100.
constexpr bool KeysNumberedInOrder()
{
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        if (kKeys[i].id != kFirstKeyId + static_cast<int>(i))
            return false;
    return true;
}
static_assert(KeysNumberedInOrder());
// The last key id, 213, must fall inside the range IsVirtualKeyId accepts.
static_assert(kFirstKeyId + static_cast<int>(std::size(kKeys)) - 1 <= kLastKeyId);

} // namespace

void FillVirtualKeyboard(VirtualItems& items)
{
    // pos runs from 0 to 119: window items take 0-5 and keys take 6-119.
    int pos = 0;
    for (const WindowRow& row : kWindow) {
        KeyItem& item = items[pos++];
        item.Id = row.id;
        item.Label["zh-CN"] = row.zh;
        item.Label["en-US"] = row.en;
        // Window items get the literal tip "tip", and only under zh-CN.
        item.Tip["zh-CN"] = L"tip";
        item.Rect = row.rect;
        item.TextOnly = row.textOnly;
        item.FontSize = row.font;
    }
    for (const KeyRow& row : kKeys) {
        KeyItem& item = items[pos++];
        item.Id = row.id;
        item.Label["zh-CN"] = row.label;
        item.Label["en-US"] = row.label;
        // Keys set no TextOnly or FontSize, so those keep whatever the items held before the call.
        item.Tip["zh-CN"] = TipOf(row);
        item.Rect = row.rect;
        // Window items leave KeyNumber as it was.
        item.KeyNumber = row.code;
    }
}

bool IsVirtualKeyId(int id)
{
    // Given the asserts above, every key id in the table passes this check.
    return id >= kFirstKeyId && id <= kLastKeyId;
}

int FindVirtualKey(const VirtualItems& items, int code)
{
    // The Id check skips the window items whatever their KeyNumber holds. No key code in the table
    // is 0, so code 0 returns 0.
    for (int i = 0; i < kVirtualSlots; ++i)
        if (items[i].Id >= kFirstKeyId && items[i].KeyNumber == code)
            return i;
    return 0;
}

int VirtualHitItem(const VirtualItems& items, POINT point)
{
    // The first hit in array order wins, so the window buttons (0-2) are tested before their texts
    // (3-5) and before any key.
    for (int i = 0; i < kVirtualSlots; ++i)
        if (items[i].Id > 0 && items[i].Rect.Contains(point))
            return i;
    return -1;
}
