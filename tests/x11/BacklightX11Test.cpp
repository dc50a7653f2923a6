// The backlight settings dialog in the real program, driven with X11 input:
// opened from the main window, a key's colour typed into the colour dialog,
// written to the simulated keyboard and read back from it; Enter leaves the
// dialog open and Esc closes it.
#include "app/backlight/BacklightIds.h"
#include "app/mainwindow/MainWindowIds.h"
#include "app/skin/KeyItem.h"
#include "tests/x11/KeyBytes.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>

namespace {

using x11test::Window;
using x11test::X11Session;

using x11test::Triple;

// The key's bytes as the keyboard holds them.
Triple Wire(const sim::SimDeviceState& s, int key) { return x11test::KeyBytes(s.light, key); }

class BacklightX11 : public ::testing::Test {
protected:
    X11Session session;
    Window main;
    Window dialog;

    RECT Key(int key) const { return session.BacklightItemRect(KeyItemId(key)); }
    // The ring's pixel just left of key's top-left corner, at scale 1.
    unsigned Ring(int key) { return session.Pixel(dialog, Key(key).left - 1, Key(key).top); }
    void Press(int id) { session.ClickItem(dialog, session.BacklightItemRect(id)); }
    // A button that runs the progress dialog: wait for it to come and go.
    void RunProgress(int id)
    {
        const auto before = session.Windows();
        Press(id);
        const Window progress = session.WaitForNewWindow("the progress dialog", before);
        session.WaitForWindowGone("the progress dialog", progress);
    }
    // The colour dialog of a key, answered by typing the colour's HTML form.
    void TypeColour(int key, const std::string& hex) { session.ChooseColourByTyping(dialog, Key(key), hex); }
};

TEST_F(BacklightX11, AKeysColourIsWrittenAndReadBack)
{
    session.Keyboard().WithState([](sim::SimDeviceState& s) { s.light.fill(0x20); });
    main = session.StartAndDeclineRead();
    const auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kBacklightButton));
    dialog = session.WaitForNewWindow("backlight dialog", before);

    RunProgress(backlight::kReadButton);
    session.WaitUntil("the keyboard's colours as rings", [&] { return Ring(2) == 0x202020; });

    TypeColour(2, "c86400");
    session.WaitUntil("key 2's new ring", [&] { return Ring(2) == 0xC86400; });
    RunProgress(backlight::kWriteButton);
    session.WaitUntil("key 2's colour on the keyboard", [&] {
        return session.Keyboard().WithState([](sim::SimDeviceState& s) {
            return Wire(s, 2) == Triple{200, 100, 0} && Wire(s, 3) == Triple{32, 32, 32};
        });
    });

    // A colour changed on the keyboard comes back with Read.
    session.Keyboard().WithState([](sim::SimDeviceState& s) { s.light[3 * 4] = 0xFF; });
    RunProgress(backlight::kReadButton);
    session.WaitUntil("key 5's new ring", [&] { return Ring(5) == 0xFF2020; });

    // Enter leaves the dialog open: Default still turns every ring black.
    session.WaitForFocus("backlight dialog", dialog);
    session.Tap(XK_Return);
    Press(backlight::kDefaultButton);
    session.WaitUntil("black rings", [&] { return Ring(2) == 0 && Ring(5) == 0; });
    session.WaitForFocus("backlight dialog", dialog);
    session.Tap(XK_Escape);
    session.WaitForWindowGone("backlight dialog", dialog);
    EXPECT_TRUE(session.ProgramRunning());
}

// Under a window manager a click on the main window beside the backlight
// dialog must not raise the main window over it: the dialog holds the input,
// and hidden behind the main window it would leave the program seemingly
// stuck. (Without a window manager nothing raises a window on a click.)
TEST(BacklightX11Stacking, AClickOnTheMainWindowLeavesTheDialogAboveIt)
{
    X11Session session({.windowManager = true});
    const Window main = session.WaitForPlaced(session.StartAndDeclineRead());
    const auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kBacklightButton));
    const Window dialog = session.WaitForPlaced(session.WaitForNewWindow("backlight dialog", before));

    // A point of the main window's art well away from the dialog.
    const auto beside = [&](int x, int y) {
        const int sx = main.x + x, sy = main.y + y;
        return sx < dialog.x - 10 || sx > dialog.x + dialog.width + 10 || sy < dialog.y - 10 ||
               sy > dialog.y + dialog.height + 10;
    };
    int x = -1, y = -1;
    for (const auto& [cx, cy] : {std::pair{main.width / 2, 12}, std::pair{30, main.height / 2},
                                  std::pair{main.width - 30, main.height / 2}, std::pair{main.width / 2, main.height - 12}})
        if (beside(cx, cy)) {
            x = cx;
            y = cy;
            break;
        }
    ASSERT_GE(x, 0) << "the dialog covers the main window: " << session.Describe();

    const auto order = [&] {
        const auto stack = session.Windows();
        int mainAt = -1, dialogAt = -1;
        for (int i = 0; i < static_cast<int>(stack.size()); ++i) {
            if (stack[i].id == main.id)
                mainAt = i;
            if (stack[i].id == dialog.id)
                dialogAt = i;
        }
        return std::pair{mainAt, dialogAt};
    };
    for (int click = 0; click < 2; ++click) {
        session.Click(main, x, y);
        session.SyncWithWindowManager();
        const auto [mainAt, dialogAt] = order();
        ASSERT_GE(dialogAt, 0) << session.Describe();
        EXPECT_GT(dialogAt, mainAt) << "the main window was raised over its dialog\n" << session.Describe();
    }
    session.WaitForFocus("backlight dialog", dialog);
    session.Tap(XK_Escape);
    session.WaitForWindowGone("backlight dialog", dialog);
}

} // namespace
