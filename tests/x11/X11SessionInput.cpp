// The user's hand: pointer moves, clicks and keys sent through XTest.
#include "tests/x11/X11Session.h"

#include "tests/x11/X11Display.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace x11test {

// XSync with False waits until the display has handled every request sent so far and keeps pending
// events, so each fake event below has reached the server before the caller goes on to wait for
// its effect.
void X11Session::Flush() { XSync(AsDisplay(x_), False); }

void X11Session::MoveTo(const Window& window, int x, int y)
{
    // Window coordinates become screen coordinates by adding the window's place as last read: a
    // window at (100, 50) and x 10, y 5 put the pointer at (110, 55). Screen 0, and CurrentTime
    // means no delay.
    XTestFakeMotionEvent(AsDisplay(x_), 0, window.x + x, window.y + y, CurrentTime);
    Flush();
}

void X11Session::Click(const Window& window, int x, int y)
{
    MoveTo(window, x, y);
    // Button 1 is the left button; the press and release go out back to back and are flushed once.
    XTestFakeButtonEvent(AsDisplay(x_), 1, True, CurrentTime);
    XTestFakeButtonEvent(AsDisplay(x_), 1, False, CurrentTime);
    Flush();
}

void X11Session::ClickItem(const Window& window, const RECT& rect)
{
    // The item's centre, rounded down by integer division: left 10 and right 31 give x 20.
    Click(window, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

Window X11Session::ClickItemUntilAWindowComes(const Window& window, const RECT& rect, const std::string& what)
{
    // Taken once before the first click, so a window that a late click opens still counts as new
    // on a later attempt; each attempt waits two seconds and the third failure reaches the caller.
    const auto before = Windows();
    for (int attempt = 0;; ++attempt) {
        ClickItem(window, rect);
        try {
            return WaitForNewWindow(what, before, std::chrono::seconds(2));
        } catch (const std::runtime_error&) {
            if (attempt == 2)
                throw;
        }
    }
}

void X11Session::RightClickItem(const Window& window, const RECT& rect)
{
    MoveTo(window, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    // Button 3 is the right button.
    XTestFakeButtonEvent(AsDisplay(x_), 3, True, CurrentTime);
    XTestFakeButtonEvent(AsDisplay(x_), 3, False, CurrentTime);
    Flush();
}

void X11Session::ButtonDown()
{
    XTestFakeButtonEvent(AsDisplay(x_), 1, True, CurrentTime);
    Flush();
}

void X11Session::ButtonUp()
{
    XTestFakeButtonEvent(AsDisplay(x_), 1, False, CurrentTime);
    Flush();
}

void X11Session::WaitForPointerFree()
{
    Display* d = AsDisplay(x_);
    WaitUntil("the pointer to be let go", [&] {
        // Probes by grabbing: the grab fails while another client holds the pointer, and a
        // successful one is released at once so the session never keeps it.
        const int status = XGrabPointer(d, DefaultRootWindow(d), False, 0, GrabModeAsync, GrabModeAsync, None,
                                        None, CurrentTime);
        if (status == GrabSuccess)
            XUngrabPointer(d, CurrentTime);
        Flush();
        return status == GrabSuccess;
    });
}

void X11Session::Twitch(const Window& window, int x, int y, int dx, int dy)
{
    MoveTo(window, x, y);
    Display* d = AsDisplay(x_);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    // The move lands at (x + dx, y + dy) in window coordinates, between press and release with no
    // flush in between.
    XTestFakeMotionEvent(d, 0, window.x + x + dx, window.y + y + dy, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    Flush();
}

void X11Session::Drag(const Window& window, POINT from, POINT to)
{
    MoveTo(window, from.x, from.y);
    ButtonDown();
    // With from.x 0 and to.x 100 the pointer passes 12, 25, 37, 50, 62, 75, 87 and ends exactly on
    // 100, since the last step is step 8 of 8; each move is flushed on its own.
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step)
        MoveTo(window, from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps);
    ButtonUp();
}

unsigned X11Session::KeyCodeOf(unsigned long keySym)
{
    Display* x = AsDisplay(x_);
    // XKeysymToKeycode gives 0 when no key code carries the symbol.
    if (const KeyCode code = XKeysymToKeycode(x, keySym))
        return code;
    // A key the keymap lacks goes on the highest key code without symbols.
    if (!spareKeyCode_) {
        int low = 0, high = 0, perCode = 0;
        XDisplayKeycodes(x, &low, &high);
        // The map holds perCode symbols for each code from low to high, so a code's symbols start
        // at (code - low) * perCode.
        KeySym* map = XGetKeyboardMapping(x, static_cast<KeyCode>(low), high - low + 1, &perCode);
        // From the highest code down, stopping at the first whose symbols are all NoSymbol.
        for (int code = high; code >= low && !spareKeyCode_; --code) {
            bool empty = true;
            for (int i = 0; i < perCode; ++i)
                empty = empty && map[(code - low) * perCode + i] == NoSymbol;
            if (empty)
                spareKeyCode_ = static_cast<unsigned>(code);
        }
        XFree(map);
    }
    if (!spareKeyCode_)
        throw std::runtime_error("no spare key code for a key symbol");
    KeySym symbol = keySym;
    // One code, one symbol for it; flushed so the new mapping is in place before the key event
    // that follows.
    XChangeKeyboardMapping(x, static_cast<int>(spareKeyCode_), 1, &symbol, 1);
    Flush();
    return spareKeyCode_;
}

void X11Session::KeyDown(unsigned long keySym)
{
    XTestFakeKeyEvent(AsDisplay(x_), KeyCodeOf(keySym), True, CurrentTime);
    Flush();
}

void X11Session::KeyUp(unsigned long keySym)
{
    XTestFakeKeyEvent(AsDisplay(x_), KeyCodeOf(keySym), False, CurrentTime);
    Flush();
}

void X11Session::Tap(unsigned long keySym)
{
    KeyDown(keySym);
    KeyUp(keySym);
}

void X11Session::Chord(const std::vector<unsigned long>& keySyms)
{
    for (unsigned long k : keySyms)
        KeyDown(k);
    for (auto it = keySyms.rbegin(); it != keySyms.rend(); ++it)
        KeyUp(*it);
}

void X11Session::Type(const std::string& ascii)
{
    Display* d = AsDisplay(x_);
    for (char c : ascii) {
        // A printable ASCII character is its own key symbol; it needs Shift
        // where its key gives another symbol unshifted ('A', '(', '_').
        const auto symbol = static_cast<unsigned long>(static_cast<unsigned char>(c));
        const KeyCode code = XKeysymToKeycode(d, symbol);
        // Level 0 of group 0 is the key's unshifted symbol: 'A' sits on the key that gives 'a', so
        // Shift is held. A symbol with no key (code 0) is tapped unshifted on the spare code.
        if (code != 0 && XkbKeycodeToKeysym(d, code, 0, 0) != symbol)
            Chord({XK_Shift_L, symbol});
        else
            Tap(symbol);
    }
}

} // namespace x11test
