// From X11 key events to the records a Windows low-level keyboard hook sees:
// virtual-key code (left and right modifiers apart), set-1 scan code and the
// extended flag (navigation block, right Ctrl and Alt, keypad Enter and /).
#pragma once

#include "platform/base/WinTypes.h"

namespace KeyTranslation {

struct VirtualKey {
    BYTE vk = 0; // 0: unknown key
    BYTE scanCode = 0;
    bool extended = false;
    friend constexpr bool operator==(const VirtualKey&, const VirtualKey&) = default;
};

// The X11 key code (evdev code + 8) decides, as it names the physical key
// whatever the layout; the key symbol picks the keypad's meaning under Num
// Lock and stands in when the key code is unknown; the Qt key is the last
// resort (synthetic events carry no native codes).
VirtualKey Translate(unsigned x11KeyCode, unsigned keySym, int qtKey);

// X11 auto-repeat arrives as release-press pairs: the release is dropped and
// the press passes as one more key-down.
enum class Delivery { KeyDown, KeyUp, Drop };
Delivery Classify(bool press, bool autoRepeat);

// WM_SYSKEYDOWN/UP while Alt is held without Ctrl, and for F10; otherwise
// WM_KEYDOWN/UP.
UINT MessageFor(bool press, BYTE vk, bool altHeld, bool ctrlHeld);

} // namespace KeyTranslation
