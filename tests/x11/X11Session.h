// Tests that start the real program and drive it as a user does: a private
// Xvfb display per test, a simulated keyboard in a fresh KESHKB_SIM_DIR (so no
// real keyboard is ever reached), the program `kesh-vuzuvuvudor` on the xcb
// platform, and synthetic mouse and key events through XTest.
//
// Adding a test (one file per window, listed in tests/folders.cmake under
// x11):
//
//     TEST(BacklightX11, SetAllWritesTheColours)
//     {
//         x11test::X11Session session({.model = "Tullo", .variant = 1});
//         const x11test::Window main = session.StartAndDeclineRead();
//         session.ClickItem(main, session.MainItemRect(mainids::kBacklightButton));
//         const x11test::Window dialog = session.WaitForNewWindow("backlight dialog");
//         ...
//         session.WaitUntil("colours on the keyboard", [&] {
//             return session.Keyboard().WithState([](auto& s) { return ...; });
//         });
//     }
//
// Never sleep for a fixed time: wait for what the user would see (a window
// appearing or going, a pixel turning green) or for the keyboard's memory,
// with WaitFor*/WaitUntil, which poll until a deadline and then fail with the
// windows on screen and the program's output. The keyboard is the simulator
// library kesh-kbsim is built from, served from this process, so its memory
// can be read while the program runs; or, for a keyboard to be killed
// outright, kesh-kbsim itself in a process of its own.
#pragma once

#include "sim/SimKeyboard.h"

#include "platform/base/Geometry.h"

#include "tests/support/SystemUsers.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace x11test {

using namespace std::chrono_literals;

struct Window {
    unsigned long id = 0;
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

struct SessionOptions {
    std::string model = "Tullo";
    int variant = 1; // 1 RGB wireless, 2 (S) wireless, 3 (S) wired, 4 RGB wired
    // Runs a window manager (openbox) on the display, as a desktop has one;
    // without it the program's windows are the display's own.
    bool windowManager = false;
    // The private display's screen; the program scales its windows to the
    // height (1080 is scale 1).
    int screenWidth = 1920;
    int screenHeight = 1080;
    // The program runs as this user (the test runs as root). The session gives it what the program
    // must reach and root's own modes would keep from it: the session's
    // folder (its HOME) to read, its runtime folder and the keyboard's
    // folder and socket. The display takes any local client.
    std::optional<testsupport::UserIds> programUser = std::nullopt;
    // NAME=value entries for the program's environment alone.
    std::vector<std::string> programEnvironment = {};
    // The keyboard is played by a kesh-kbsim process of its own instead of
    // this one, so that it can be killed outright (KillKeyboard); Keyboard()
    // is not there then.
    bool keyboardProcess = false;
};

class X11Session {
public:
    explicit X11Session(SessionOptions options = {});
    ~X11Session();
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    // Starts the program and answers its first question (read the keyboard?)
    // with No; returns the main window.
    Window StartAndDeclineRead();
    // Starts the program only.
    void StartProgram();
    bool ProgramRunning();
    // Ends the program (if still running) and returns its output.
    std::string StopProgram();
    int DeviceType() const { return deviceType_; }
    // The program's HOME, where its first file dialog opens: a file put
    // there is chosen by typing its name alone.
    const std::string& Home() const { return folder_; }

    sim::SimKeyboard& Keyboard();
    // Ends the keyboard's own process with SIGKILL: its socket stays, as the
    // node of a keyboard that hangs stays. Its path.
    std::string KillKeyboard();
    // Stops the window manager or lets it go on: a busy one, that reads the
    // program's requests late.
    void PauseWindowManager(bool paused);
    // Returns once the window manager has handled everything sent to it so
    // far (a press it sees first, say, and passes on).
    void SyncWithWindowManager();
    // Asks for the window to close as a task bar does: through the window
    // manager, which hands the window its close (WM_DELETE_WINDOW); without
    // one, that close goes to the window itself.
    void CloseThroughWindowManager(const Window& window);

    // Viewable top-level windows of the display, bottom to top: the
    // program's own windows inside a window manager's frames, with their
    // places on the screen.
    std::vector<Window> Windows();
    // The window as it stands now; id 0 when it has gone.
    Window Current(const Window& window);
    // The window where it stands once the program has placed it and painted
    // it (a window manager may show it elsewhere first).
    Window WaitForPlaced(const Window& window);
    Window WaitForWindow(const std::string& what, const std::function<bool(const Window&)>& match,
                         std::chrono::milliseconds timeout = 15s);
    // A viewable window that was not on screen at the last Windows() call
    // made through this session's waits or at `before`.
    Window WaitForNewWindow(const std::string& what, const std::vector<Window>& before,
                            std::chrono::milliseconds timeout = 15s);
    void WaitForWindowGone(const std::string& what, const Window& window, std::chrono::milliseconds timeout = 15s);
    // Runs action (the key that closes window, say) and returns the moment
    // the display takes window off the screen, without a poll's delay: for a
    // click that follows at once, as a quick user's does.
    void DoAndWaitForWindowGone(const std::string& what, const Window& window, const std::function<void()>& action,
                                std::chrono::milliseconds timeout = 15s);
    // Keys go to the window that has the keyboard focus: wait for it before
    // typing into a window that has just opened.
    void WaitForFocus(const std::string& what, const Window& window, std::chrono::milliseconds timeout = 15s);
    bool HasFocus(const Window& window);
    // Polls condition until it holds; throws with the screen's state when
    // the deadline passes.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition,
                   std::chrono::milliseconds timeout = 15s);

    // The scales the program takes for the session's screen: the main
    // window's and the key assignment dialog's.
    float MainScale() const;
    float DialogScale() const;
    // Item rectangles of the windows at their scale, from the layout tables
    // the program fills its windows from. Throws for an id the table lacks.
    RECT MainItemRect(int itemId) const;
    RECT KeyMapItemRect(int itemId) const;
    // The on-screen keyboard, at the key assignment dialog's scale.
    RECT VirtualKeyboardItemRect(int itemId) const;
    // The windows below are taken at scale 1 (the default screen's).
    // The rapid trigger page and its value editor.
    RECT TriggerItemRect(int itemId) const;
    RECT TriggerEditorItemRect(int itemId) const;
    // The backlight settings dialog, likewise at scale 1; the text item of
    // that id (the title shares the close box's).
    RECT BacklightItemRect(int itemId) const;
    RECT BacklightTextRect(int itemId) const;
    // The multi-key colour selection, likewise at scale 1.
    RECT MultiSelectItemRect(int itemId) const;
    // The firmware update dialog, likewise at scale 1.
    RECT FirmwareItemRect(int itemId) const;
    // The key travel tracking page, likewise at scale 1.
    RECT TrackItemRect(int itemId) const;

    // Mouse, in coordinates of the window.
    void MoveTo(const Window& window, int x, int y);
    void Click(const Window& window, int x, int y);
    void ClickItem(const Window& window, const RECT& rect);
    // Clicks the item until a window that was not on screen comes, at most
    // three times: the main window drops the clicks of a moment after an
    // open. That window.
    Window ClickItemUntilAWindowComes(const Window& window, const RECT& rect, const std::string& what);
    void RightClickItem(const Window& window, const RECT& rect);
    // The left button alone, wherever the pointer is.
    void ButtonDown();
    void ButtonUp();
    // Waits until no client holds the pointer grabbed: a window manager
    // has ended the move or resize it ran.
    void WaitForPointerFree();
    // Press, move by (dx, dy) and release at once, in one go as a
    // high-rate mouse twitching in a click sends them.
    void Twitch(const Window& window, int x, int y, int dx, int dy);
    // Press at from, move in steps to to and release there, as a hand
    // selects text (window coordinates; to may lie outside the window).
    void Drag(const Window& window, POINT from, POINT to);

    // Keys by X11 key symbol (XK_Return, XK_F13, XF86XK_Mail ...): a symbol
    // the keymap lacks is given a spare key code first.
    void KeyDown(unsigned long keySym);
    void KeyUp(unsigned long keySym);
    void Tap(unsigned long keySym);
    // Holds the keys in order and releases them in reverse.
    void Chord(const std::vector<unsigned long>& keySyms);
    // Printable ASCII, with Shift for the characters the keymap shifts.
    void Type(const std::string& ascii);

    // Clicks item of opener, which opens a file dialog, and chooses path in
    // it by typing the path and Return.
    void ChooseFileByTyping(const Window& opener, const RECT& item, const std::string& path);
    // Clicks item of opener, which opens a file dialog to save, chooses path,
    // a file that exists, by typing it, and answers the question whether to
    // replace it with Yes; returns once the dialogs have gone.
    void ReplaceFileByTyping(const Window& opener, const RECT& item, const std::string& path);
    // Likewise in the file dialog that openDialog opens (by a question's
    // Yes, say).
    void ReplaceFileByTyping(const std::function<void()>& openDialog, const std::string& path);
    // Clicks item of opener, which opens the colour dialog, and chooses hex
    // ("c86400") by typing the colour's HTML form.
    void ChooseColourByTyping(const Window& opener, const RECT& item, const std::string& hex);

    // The text a paste takes from the selection named "PRIMARY" (what the
    // mouse selected) or "CLIPBOARD" (what was copied); empty when none.
    std::string SelectionText(const std::string& selection);

    // The window's WM_NAME as the window manager reads it, and whether the
    // window carries an icon for it (_NET_WM_ICON or the WM_HINTS icon).
    std::string WmName(const Window& window);
    bool HasIcon(const Window& window);

    // The window's pixel as 0xRRGGBB.
    unsigned Pixel(const Window& window, int x, int y);
    // The pixels of rect (window coordinates), row by row.
    std::vector<unsigned> Pixels(const Window& window, const RECT& rect);
    // The pixels of rect once the window has drawn them (they are not all
    // of one colour) and they have stopped changing.
    std::vector<unsigned> SteadyPixels(const Window& window, const RECT& rect);
    // Whether any pixel of rect (window coordinates) satisfies test.
    bool AnyPixel(const Window& window, const RECT& rect, const std::function<bool(unsigned)>& test);
    // Whether a message box is on screen drawn: mostly its light face, with
    // dark letters on it; neither a rectangle of one colour nor what lay
    // beneath.
    bool ShowsTextOnAFace(const Window& box);

    // The windows on screen and the program's output so far, for failures.
    std::string Describe();
    // Every thread's stack of the running program, where gdb is installed.
    std::string ProgramStacks();
    // Saves the whole screen as a PPM picture beside the temporary files of
    // the tests; returns a line naming it.
    std::string SaveScreen();

private:
    // Opens the file dialog by openDialog and types path into it; the
    // dialog, with the name's completion list shown.
    Window TypeIntoFileDialog(const std::function<void()>& openDialog, const std::string& path);
    void GiveToProgramUser();
    void StartKeyboardProcess();
    void StartDisplay();
    void StartWindowManager();
    void Flush();
    unsigned KeyCodeOf(unsigned long keySym);

    SessionOptions options_;
    int deviceType_ = 0;
    std::string folder_;
    std::string display_;
    pid_t xvfb_ = -1;
    pid_t windowManager_ = -1;
    pid_t program_ = -1;
    pid_t keyboardProcess_ = -1;
    std::string socketPath_;
    void* x_ = nullptr; // Display*
    std::unique_ptr<sim::SimKeyboard> keyboard_;
    unsigned spareKeyCode_ = 0;
    unsigned long syncWindow_ = 0;
};

} // namespace x11test
