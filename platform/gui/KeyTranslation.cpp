/*
 * Turns a key event's native key code, key symbol and Qt key into a virtual-key code, a scan code
 * and an extended flag. It looks these up in one table of physical keys, plus two side tables that
 * lead other symbols and bare Qt keys to a row of that table. Translate tries the key code first,
 * then the symbol, then the Qt key; each lookup is a linear scan where the first matching row
 * wins. The symbol can also swap a keypad row's key for its navigation meaning. Classify and
 * MessageFor then decide whether the result goes out as key-down or key-up, and as a system-key
 * message or not.
 */
#include "platform/gui/KeyTranslation.h"

#include <Qt>

#include <array>

namespace KeyTranslation {
namespace {

// Virtual keys of the catalogue beyond the main block.
constexpr BYTE kVkNonConvert = 0x1D;
constexpr BYTE kVkConvert = 0x1C;
constexpr BYTE kVkHangul = 0x15;
constexpr BYTE kVkHanja = 0x19;
constexpr BYTE kVkHelp = 0x2F;
constexpr BYTE kVkSleep = 0x5F;
// The F13 to F24 rows use kVkF13 plus an offset, so these codes must stay consecutive from here.
constexpr BYTE kVkF13 = 0x7C; // F14 to F24 follow
constexpr BYTE kVkBrowserBack = 0xA6;
constexpr BYTE kVkBrowserForward = 0xA7;
constexpr BYTE kVkBrowserRefresh = 0xA8;
constexpr BYTE kVkBrowserStop = 0xA9;
constexpr BYTE kVkBrowserSearch = 0xAA;
constexpr BYTE kVkBrowserFavorites = 0xAB;
constexpr BYTE kVkBrowserHome = 0xAC;
constexpr BYTE kVkLaunchMail = 0xB4;
constexpr BYTE kVkLaunchMediaSelect = 0xB5;
constexpr BYTE kVkLaunchApp1 = 0xB6; // "My computer" on most keyboards
constexpr BYTE kVkLaunchApp2 = 0xB7; // the calculator

// Several rows share a virtual key or a scan code and differ only in the extended flag. The keypad
// Enter row repeats Return's virtual key and scan code, and the Num Lock and Pause rows share one
// scan code.
struct KeyRow {
    unsigned short keyCode; // X11 key code
    // Letter rows store the lower-case symbol, which is why ByKeySym folds upper-case letters
    // before searching.
    unsigned keySym;        // the unshifted key symbol
    BYTE vk;
    BYTE scanCode;
    bool extended;
    // Non-zero only on the ten keypad digit rows and the decimal row. Translate swaps it in when
    // the event's symbol is not a keypad number.
    BYTE numLockOffVk; // keypad keys without Num Lock, 0 elsewhere
};

// One row per physical key, in X11 key-code order.
constexpr std::array kKeys{
    KeyRow{9, 0xff1b, VK_ESCAPE, 0x01, false, 0},
    KeyRow{10, '1', '1', 0x02, false, 0},
    KeyRow{11, '2', '2', 0x03, false, 0},
    KeyRow{12, '3', '3', 0x04, false, 0},
    KeyRow{13, '4', '4', 0x05, false, 0},
    KeyRow{14, '5', '5', 0x06, false, 0},
    KeyRow{15, '6', '6', 0x07, false, 0},
    KeyRow{16, '7', '7', 0x08, false, 0},
    KeyRow{17, '8', '8', 0x09, false, 0},
    KeyRow{18, '9', '9', 0x0A, false, 0},
    KeyRow{19, '0', '0', 0x0B, false, 0},
    KeyRow{20, '-', VK_OEM_MINUS, 0x0C, false, 0},
    KeyRow{21, '=', VK_OEM_PLUS, 0x0D, false, 0},
    KeyRow{22, 0xff08, VK_BACK, 0x0E, false, 0},
    KeyRow{23, 0xff09, VK_TAB, 0x0F, false, 0},
    KeyRow{24, 'q', 'Q', 0x10, false, 0},
    KeyRow{25, 'w', 'W', 0x11, false, 0},
    KeyRow{26, 'e', 'E', 0x12, false, 0},
    KeyRow{27, 'r', 'R', 0x13, false, 0},
    KeyRow{28, 't', 'T', 0x14, false, 0},
    KeyRow{29, 'y', 'Y', 0x15, false, 0},
    KeyRow{30, 'u', 'U', 0x16, false, 0},
    KeyRow{31, 'i', 'I', 0x17, false, 0},
    KeyRow{32, 'o', 'O', 0x18, false, 0},
    KeyRow{33, 'p', 'P', 0x19, false, 0},
    KeyRow{34, '[', VK_OEM_4, 0x1A, false, 0},
    KeyRow{35, ']', VK_OEM_6, 0x1B, false, 0},
    KeyRow{36, 0xff0d, VK_RETURN, 0x1C, false, 0},
    KeyRow{37, 0xffe3, VK_LCONTROL, 0x1D, false, 0},
    KeyRow{38, 'a', 'A', 0x1E, false, 0},
    KeyRow{39, 's', 'S', 0x1F, false, 0},
    KeyRow{40, 'd', 'D', 0x20, false, 0},
    KeyRow{41, 'f', 'F', 0x21, false, 0},
    KeyRow{42, 'g', 'G', 0x22, false, 0},
    KeyRow{43, 'h', 'H', 0x23, false, 0},
    KeyRow{44, 'j', 'J', 0x24, false, 0},
    KeyRow{45, 'k', 'K', 0x25, false, 0},
    KeyRow{46, 'l', 'L', 0x26, false, 0},
    KeyRow{47, ';', VK_OEM_1, 0x27, false, 0},
    KeyRow{48, '\'', VK_OEM_7, 0x28, false, 0},
    KeyRow{49, '`', VK_OEM_3, 0x29, false, 0},
    KeyRow{50, 0xffe1, VK_LSHIFT, 0x2A, false, 0},
    KeyRow{51, '\\', VK_OEM_5, 0x2B, false, 0},
    KeyRow{52, 'z', 'Z', 0x2C, false, 0},
    KeyRow{53, 'x', 'X', 0x2D, false, 0},
    KeyRow{54, 'c', 'C', 0x2E, false, 0},
    KeyRow{55, 'v', 'V', 0x2F, false, 0},
    KeyRow{56, 'b', 'B', 0x30, false, 0},
    KeyRow{57, 'n', 'N', 0x31, false, 0},
    KeyRow{58, 'm', 'M', 0x32, false, 0},
    KeyRow{59, ',', VK_OEM_COMMA, 0x33, false, 0},
    KeyRow{60, '.', VK_OEM_PERIOD, 0x34, false, 0},
    KeyRow{61, '/', VK_OEM_2, 0x35, false, 0},
    KeyRow{62, 0xffe2, VK_RSHIFT, 0x36, false, 0},
    KeyRow{63, 0xffaa, VK_MULTIPLY, 0x37, false, 0},
    KeyRow{64, 0xffe9, VK_LMENU, 0x38, false, 0},
    KeyRow{65, ' ', VK_SPACE, 0x39, false, 0},
    KeyRow{66, 0xffe5, VK_CAPITAL, 0x3A, false, 0},
    KeyRow{67, 0xffbe, VK_F1, 0x3B, false, 0},
    KeyRow{68, 0xffbf, VK_F1 + 1, 0x3C, false, 0},
    KeyRow{69, 0xffc0, VK_F1 + 2, 0x3D, false, 0},
    KeyRow{70, 0xffc1, VK_F1 + 3, 0x3E, false, 0},
    KeyRow{71, 0xffc2, VK_F1 + 4, 0x3F, false, 0},
    KeyRow{72, 0xffc3, VK_F1 + 5, 0x40, false, 0},
    KeyRow{73, 0xffc4, VK_F1 + 6, 0x41, false, 0},
    KeyRow{74, 0xffc5, VK_F1 + 7, 0x42, false, 0},
    KeyRow{75, 0xffc6, VK_F1 + 8, 0x43, false, 0},
    KeyRow{76, 0xffc7, VK_F10, 0x44, false, 0},
    KeyRow{77, 0xff7f, VK_NUMLOCK, 0x45, true, 0},
    KeyRow{78, 0xff14, VK_SCROLL, 0x46, false, 0},
    KeyRow{79, 0xffb7, VK_NUMPAD0 + 7, 0x47, false, VK_HOME},
    KeyRow{80, 0xffb8, VK_NUMPAD0 + 8, 0x48, false, VK_UP},
    KeyRow{81, 0xffb9, VK_NUMPAD0 + 9, 0x49, false, VK_PRIOR},
    KeyRow{82, 0xffad, VK_SUBTRACT, 0x4A, false, 0},
    KeyRow{83, 0xffb4, VK_NUMPAD0 + 4, 0x4B, false, VK_LEFT},
    KeyRow{84, 0xffb5, VK_NUMPAD0 + 5, 0x4C, false, VK_CLEAR},
    KeyRow{85, 0xffb6, VK_NUMPAD0 + 6, 0x4D, false, VK_RIGHT},
    KeyRow{86, 0xffab, VK_ADD, 0x4E, false, 0},
    KeyRow{87, 0xffb1, VK_NUMPAD0 + 1, 0x4F, false, VK_END},
    KeyRow{88, 0xffb2, VK_NUMPAD0 + 2, 0x50, false, VK_DOWN},
    KeyRow{89, 0xffb3, VK_NUMPAD0 + 3, 0x51, false, VK_NEXT},
    KeyRow{90, 0xffb0, VK_NUMPAD0, 0x52, false, VK_INSERT},
    KeyRow{91, 0xffae, VK_DECIMAL, 0x53, false, VK_DELETE},
    KeyRow{94, '<', VK_OEM_102, 0x56, false, 0},
    KeyRow{95, 0xffc8, VK_F11, 0x57, false, 0},
    KeyRow{96, 0xffc9, VK_F12, 0x58, false, 0},
    KeyRow{100, 0xff23, kVkConvert, 0x79, false, 0},
    KeyRow{102, 0xff22, kVkNonConvert, 0x7B, false, 0},
    KeyRow{104, 0xff8d, VK_RETURN, 0x1C, true, 0},
    KeyRow{105, 0xffe4, VK_RCONTROL, 0x1D, true, 0},
    KeyRow{106, 0xffaf, VK_DIVIDE, 0x35, true, 0},
    KeyRow{107, 0xff61, VK_SNAPSHOT, 0x37, true, 0},
    KeyRow{108, 0xffea, VK_RMENU, 0x38, true, 0},
    KeyRow{110, 0xff50, VK_HOME, 0x47, true, 0},
    KeyRow{111, 0xff52, VK_UP, 0x48, true, 0},
    KeyRow{112, 0xff55, VK_PRIOR, 0x49, true, 0},
    KeyRow{113, 0xff51, VK_LEFT, 0x4B, true, 0},
    KeyRow{114, 0xff53, VK_RIGHT, 0x4D, true, 0},
    KeyRow{115, 0xff57, VK_END, 0x4F, true, 0},
    KeyRow{116, 0xff54, VK_DOWN, 0x50, true, 0},
    KeyRow{117, 0xff56, VK_NEXT, 0x51, true, 0},
    KeyRow{118, 0xff63, VK_INSERT, 0x52, true, 0},
    KeyRow{119, 0xffff, VK_DELETE, 0x53, true, 0},
    KeyRow{121, 0x1008ff12, VK_VOLUME_MUTE, 0x20, true, 0},
    KeyRow{122, 0x1008ff11, VK_VOLUME_DOWN, 0x2E, true, 0},
    KeyRow{123, 0x1008ff13, VK_VOLUME_UP, 0x30, true, 0},
    KeyRow{127, 0xff13, VK_PAUSE, 0x45, false, 0},
    KeyRow{130, 0xff31, kVkHangul, 0x72, false, 0},
    KeyRow{131, 0xff34, kVkHanja, 0x71, false, 0},
    KeyRow{133, 0xffeb, VK_LWIN, 0x5B, true, 0},
    KeyRow{134, 0xffec, VK_RWIN, 0x5C, true, 0},
    KeyRow{135, 0xff67, VK_APPS, 0x5D, true, 0},
    KeyRow{136, 0x1008ff28, kVkBrowserStop, 0x68, true, 0},
    KeyRow{146, 0xff6a, kVkHelp, 0x63, false, 0},
    KeyRow{148, 0x1008ff1d, kVkLaunchApp2, 0x21, true, 0},
    KeyRow{150, 0x1008ff2f, kVkSleep, 0x5F, true, 0},
    KeyRow{163, 0x1008ff19, kVkLaunchMail, 0x6C, true, 0},
    KeyRow{164, 0x1008ff30, kVkBrowserFavorites, 0x66, true, 0},
    KeyRow{165, 0x1008ff33, kVkLaunchApp1, 0x6B, true, 0},
    KeyRow{166, 0x1008ff26, kVkBrowserBack, 0x6A, true, 0},
    KeyRow{167, 0x1008ff27, kVkBrowserForward, 0x69, true, 0},
    KeyRow{171, 0x1008ff17, VK_MEDIA_NEXT_TRACK, 0x19, true, 0},
    KeyRow{172, 0x1008ff14, VK_MEDIA_PLAY_PAUSE, 0x22, true, 0},
    KeyRow{173, 0x1008ff16, VK_MEDIA_PREV_TRACK, 0x10, true, 0},
    KeyRow{174, 0x1008ff15, VK_MEDIA_STOP, 0x24, true, 0},
    KeyRow{180, 0x1008ff18, kVkBrowserHome, 0x32, true, 0},
    KeyRow{181, 0x1008ff73, kVkBrowserRefresh, 0x67, true, 0},
    KeyRow{191, 0xffca, kVkF13, 0x64, false, 0},
    KeyRow{192, 0xffcb, kVkF13 + 1, 0x65, false, 0},
    KeyRow{193, 0xffcc, kVkF13 + 2, 0x66, false, 0},
    KeyRow{194, 0xffcd, kVkF13 + 3, 0x67, false, 0},
    KeyRow{195, 0xffce, kVkF13 + 4, 0x68, false, 0},
    KeyRow{196, 0xffcf, kVkF13 + 5, 0x69, false, 0},
    KeyRow{197, 0xffd0, kVkF13 + 6, 0x6A, false, 0},
    KeyRow{198, 0xffd1, kVkF13 + 7, 0x6B, false, 0},
    KeyRow{199, 0xffd2, kVkF13 + 8, 0x6C, false, 0},
    KeyRow{200, 0xffd3, kVkF13 + 9, 0x6D, false, 0},
    KeyRow{201, 0xffd4, kVkF13 + 10, 0x6E, false, 0},
    KeyRow{202, 0xffd5, kVkF13 + 11, 0x76, false, 0},
    KeyRow{225, 0x1008ff1b, kVkBrowserSearch, 0x65, true, 0},
    KeyRow{234, 0x1008ff32, kVkLaunchMediaSelect, 0x6D, true, 0},
};

// Symbols that name a key of the table other than by its unshifted symbol.
struct SymbolAlias {
    // Checked only after no row of kKeys carries the symbol itself.
    unsigned keySym;
    unsigned short keyCode;
};
// Each alias resolves through its key code, so it yields exactly that key's row. For example, the
// Meta_R entry gives the key code 108 row: VK_RMENU, extended.
constexpr std::array kAliases{
    SymbolAlias{0xfe03, 108}, // ISO_Level3_Shift: AltGr
    SymbolAlias{0xffe7, 64},  // Meta_L
    SymbolAlias{0xffe8, 108}, // Meta_R
    SymbolAlias{0xff20, 133}, // Multi_key on some layouts' Win key
    SymbolAlias{0x1008ff29, 181}, // XF86Refresh
    SymbolAlias{0xff69, 136},     // Cancel, the Stop key's symbol on most layouts
    SymbolAlias{0x1008ff5d, 165}, // XF86Explorer
};

// Qt keys for events without native codes.
struct QtKeyRow {
    // Used only for Qt keys outside the letter, digit and F-key ranges that ByQtKey computes
    // directly.
    int qtKey;
    unsigned short keyCode;
};
// Key_Return and Key_Enter lead to key codes 36 and 104, so only Enter comes out extended. Key_Alt
// and Key_Control reach the left-hand rows only.
constexpr std::array kQtKeys{
    QtKeyRow{Qt::Key_Escape, 9},    QtKeyRow{Qt::Key_Backspace, 22}, QtKeyRow{Qt::Key_Tab, 23},
    QtKeyRow{Qt::Key_Return, 36},   QtKeyRow{Qt::Key_Control, 37},   QtKeyRow{Qt::Key_Shift, 50},
    QtKeyRow{Qt::Key_Alt, 64},      QtKeyRow{Qt::Key_Space, 65},     QtKeyRow{Qt::Key_CapsLock, 66},
    QtKeyRow{Qt::Key_Enter, 104},   QtKeyRow{Qt::Key_Home, 110},     QtKeyRow{Qt::Key_Up, 111},
    QtKeyRow{Qt::Key_PageUp, 112},  QtKeyRow{Qt::Key_Left, 113},     QtKeyRow{Qt::Key_Right, 114},
    QtKeyRow{Qt::Key_End, 115},     QtKeyRow{Qt::Key_Down, 116},     QtKeyRow{Qt::Key_PageDown, 117},
    QtKeyRow{Qt::Key_Insert, 118},  QtKeyRow{Qt::Key_Delete, 119},   QtKeyRow{Qt::Key_Print, 107},
    QtKeyRow{Qt::Key_Pause, 127},   QtKeyRow{Qt::Key_Menu, 135},     QtKeyRow{Qt::Key_Meta, 133},
    QtKeyRow{Qt::Key_NumLock, 77},  QtKeyRow{Qt::Key_ScrollLock, 78},
};

// Linear scan. The first row with the code wins, and nullptr means the table does not know the
// key.
const KeyRow* ByKeyCode(unsigned keyCode)
{
    for (const KeyRow& row : kKeys)
        if (row.keyCode == keyCode)
            return &row;
    return nullptr;
}

const KeyRow* ByKeySym(unsigned keySym)
{
    // An upper-case letter is folded down so it finds its row. For example, 'Q' (0x51) becomes 'q'
    // (0x71), which is the key code 24 row, VK 'Q'.
    if (keySym >= 'A' && keySym <= 'Z')
        keySym += 'a' - 'A';
    for (const KeyRow& row : kKeys)
        if (row.keySym == keySym)
            return &row;
    // Rows come before aliases, so a symbol in both resolves by its own row.
    for (const SymbolAlias& alias : kAliases)
        if (alias.keySym == keySym)
            return ByKeyCode(alias.keyCode);
    return nullptr;
}

const KeyRow* ByQtKey(int qtKey)
{
    // Qt's letter and digit key values equal their ASCII codes, so they go through the symbol
    // search. For example, Key_A folds to 'a'.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return ByKeySym(static_cast<unsigned>(qtKey));
    // F1 to F24 are consecutive both in Qt and in the table's symbols, so the offset carries over.
    // For example, Key_F13 is offset 12, and 0xffbe + 12 = 0xffca, the kVkF13 row.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return ByKeySym(0xffbe + static_cast<unsigned>(qtKey - Qt::Key_F1));
    for (const QtKeyRow& row : kQtKeys)
        if (row.qtKey == qtKey)
            return ByKeyCode(row.keyCode);
    return nullptr;
}

// True for the symbols carried by the table's keypad digit rows and its decimal row, and for
// 0xffac. Translate takes any other symbol on such a row to mean the navigation key.
bool IsKeypadNumberSymbol(unsigned keySym)
{
    return (keySym >= 0xffb0 && keySym <= 0xffb9) || keySym == 0xffae || keySym == 0xffac;
}

} // namespace

VirtualKey Translate(unsigned x11KeyCode, unsigned keySym, int qtKey)
{
    // The key code decides first, as it names the physical key whatever the layout. A symbol of 0
    // skips straight to the Qt key.
    const KeyRow* row = ByKeyCode(x11KeyCode);
    if (!row && keySym)
        row = ByKeySym(keySym);
    if (!row)
        row = ByQtKey(qtKey);
    // Unknown to every table: a zero VirtualKey, which callers treat as no key.
    if (!row)
        return {};
    // For example, key code 80 with symbol 0xffb8 keeps VK_NUMPAD0 + 8. With any symbol outside
    // the keypad-number set it becomes VK_UP, still not extended. With symbol 0, as on the Qt-key
    // path, it stays the digit.
    BYTE vk = row->vk;
    // Without Num Lock the keypad digits are the navigation keys (not
    // extended: the flag tells them from the separate block).
    if (row->numLockOffVk && keySym && !IsKeypadNumberSymbol(keySym))
        vk = row->numLockOffVk;
    // Scan code and extended flag always come from the row, so a keypad key read as navigation
    // keeps the keypad's own scan code.
    return VirtualKey{vk, row->scanCode, row->extended};
}

// Auto-repeat matters only on release. A press is a key-down whether or not it repeats, so a held
// key gives one key-down per repeat and a single key-up at the end.
Delivery Classify(bool press, bool autoRepeat)
{
    if (press)
        return Delivery::KeyDown;
    return autoRepeat ? Delivery::Drop : Delivery::KeyUp;
}

UINT MessageFor(bool press, BYTE vk, bool altHeld, bool ctrlHeld)
{
    // For example, Alt+F4 pressed gives WM_SYSKEYDOWN, and with Ctrl also held it gives
    // WM_KEYDOWN. F10 alone gives WM_SYSKEYDOWN and then WM_SYSKEYUP. The vk argument matters only
    // for F10.
    const bool system = (altHeld && !ctrlHeld) || vk == VK_F10;
    if (press)
        return system ? WM_SYSKEYDOWN : WM_KEYDOWN;
    return system ? WM_SYSKEYUP : WM_KEYUP;
}

} // namespace KeyTranslation
