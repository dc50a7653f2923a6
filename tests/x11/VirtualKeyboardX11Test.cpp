// The on-screen keyboard in the real program, driven with X11 input: opened
// from the key assignment dialog for a single key, a key picked with a click,
// then ended from the keyboard. Esc leaves the key dialog's key as it was,
// Enter hands the pick over, and so does Esc typed at once after a click on
// OK. Each result is written to the simulated keyboard and checked there.
#include "app/keyassign/KeyMapIds.h"
#include "app/keyassign/VirtualKeyboardIds.h"
#include "app/mainwindow/MainWindowIds.h"
#include "app/skin/KeyItem.h"
#include "app/skin/layouts/ItemScaling.h"
#include "tests/sim/SimTestSupport.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using x11test::Window;
using x11test::X11Session;

// The main window's key the test assigns: F1, which holds F1 from the
// factory.
constexpr int kKeyNumber = 2;
constexpr int kCodeF1 = 2;

// Picture keys by item id, with the device codes they hand over.
constexpr int kKeyA = virtualids::kFirstKeyId + 44;
constexpr int kKeyB = virtualids::kFirstKeyId + 62, kCodeB = 60;
constexpr int kKeyC = virtualids::kFirstKeyId + 60, kCodeC = 58;

// The line under the keys that names the pick.
RECT PickedLine(float scale)
{
    return RECT{ScaledLength(20, scale), ScaledLength(305, scale) + 1, ScaledLength(520, scale),
                ScaledLength(337, scale) + 1};
}

// The line's text colour (255, 111, 0) and its blends into the dark ground.
bool Orange(unsigned rgb)
{
    const unsigned r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return r > 150 && b < 24 && g * 100 > r * 36 && g * 100 < r * 50;
}

enum class Ending { Esc, Enter, OkThenEsc };

TEST(VirtualKeyboardX11, EscCancelsThePickAndEnterConfirmsIt)
{
    struct Case {
        const char* name;
        int keyItem;
        Ending ending;
        int writtenCode;
    };
    const Case cases[] = {
        {"Esc", kKeyA, Ending::Esc, kCodeF1},
        {"Enter", kKeyB, Ending::Enter, kCodeB},
        {"Esc right after OK", kKeyC, Ending::OkThenEsc, kCodeC},
    };
    X11Session session({.screenWidth = 1366, .screenHeight = 768});
    const Window main = session.StartAndDeclineRead();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = session.Windows();
        session.ClickItem(main, session.MainItemRect(KeyItemId(kKeyNumber)));
        const Window dialog = session.WaitForNewWindow("key dialog", before);
        before = session.Windows();
        session.ClickItem(dialog, session.KeyMapItemRect(keymap::kSinglePicker));
        const Window picker = session.WaitForNewWindow("on-screen keyboard", before);
        session.WaitForFocus("on-screen keyboard", picker);

        const RECT line = PickedLine(session.DialogScale());
        session.WaitUntil("the line naming the key", [&] { return session.AnyPixel(picker, line, Orange); });
        const std::vector<unsigned> named = session.Pixels(picker, line);
        session.ClickItem(picker, session.VirtualKeyboardItemRect(c.keyItem));
        session.WaitUntil("the line naming the pick", [&] { return session.Pixels(picker, line) != named; });
        session.DoAndWaitForWindowGone("on-screen keyboard", picker, [&] {
            switch (c.ending) {
            case Ending::Esc: session.Tap(XK_Escape); break;
            case Ending::Enter: session.Tap(XK_Return); break;
            case Ending::OkThenEsc:
                session.ClickItem(picker, session.VirtualKeyboardItemRect(virtualids::kOkButton));
                session.Tap(XK_Escape);
                break;
            }
        });

        // The key dialog stays open with what the picker left it.
        session.ClickItem(dialog, session.KeyMapItemRect(keymap::kOk));
        session.WaitForWindowGone("key dialog", dialog);
        before = session.Windows();
        session.ClickItem(main, session.MainItemRect(mainids::kWriteKeysButton));
        session.WaitForWindowGone("the progress dialog", session.WaitForNewWindow("the progress dialog", before));
        const sim::Report expected = simtest::Record({0x00, 0xF0, 1, kKeyNumber, 0, 1, c.writtenCode});
        session.WaitUntil("the key's record on the keyboard", [&] {
            return session.Keyboard().KeyRecord(1, kKeyNumber) == std::vector<sim::Report>{expected};
        });
    }
}

} // namespace
