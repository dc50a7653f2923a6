// The multi-key colour selection in the real program, driven with X11
// input: opened from the backlight settings dialog, keys marked, Enter
// leaving it open, one colour typed into the colour dialog; the marked keys
// take it in the backlight dialog and on the keyboard, the others keep theirs.
#include "app/backlight/BacklightIds.h"
#include "app/backlight/MultiSelectIds.h"
#include "app/mainwindow/MainWindowIds.h"
#include "app/skin/KeyItem.h"
#include "tests/x11/KeyBytes.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using x11test::Window;
using x11test::X11Session;

using x11test::Triple;

// The key's bytes as the keyboard holds them.
Triple Wire(const sim::SimDeviceState& s, int key) { return x11test::KeyBytes(s.light, key); }

// The amber edge of a marked key in the lit picture.
bool Amber(unsigned rgb)
{
    const unsigned r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return r > 200 && g > 110 && g < 175 && b < 80;
}

TEST(MultiSelectX11, MarkedKeysTakeTheChosenColourAndEnterConfirmsNothing)
{
    X11Session session;
    session.Keyboard().WithState([](sim::SimDeviceState& s) { s.light.fill(0x20); });
    const Window main = session.StartAndDeclineRead();
    auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kBacklightButton));
    const Window settings = session.WaitForNewWindow("backlight dialog", before);
    const auto ring = [&](int key) {
        const RECT r = session.BacklightItemRect(KeyItemId(key));
        return session.Pixel(settings, r.left - 1, r.top);
    };
    before = session.Windows();
    session.ClickItem(settings, session.BacklightItemRect(backlight::kReadButton));
    session.WaitForWindowGone("the progress dialog", session.WaitForNewWindow("the progress dialog", before));
    session.WaitUntil("the keyboard's colours as rings", [&] { return ring(2) == 0x202020; });

    before = session.Windows();
    session.ClickItem(settings, session.BacklightItemRect(backlight::kMultiKeyButton));
    const Window selection = session.WaitForNewWindow("multi-key selection", before);
    for (int key : {2, 30}) {
        const RECT r = session.MultiSelectItemRect(KeyItemId(key));
        session.ClickItem(selection, r);
        session.WaitUntil("key " + std::to_string(key) + " marked",
                          [&] { return session.AnyPixel(selection, r, Amber); });
    }
    // Enter confirms nothing: the selection stays open for its colour.
    session.WaitForFocus("multi-key selection", selection);
    session.Tap(XK_Return);

    before = session.Windows();
    session.ClickItem(selection, session.MultiSelectItemRect(multiselect::kSetColorButton));
    const Window chooser = session.WaitForNewWindow("the colour dialog", before);
    session.WaitForFocus("the colour dialog", chooser);
    session.Chord({XK_Alt_L, XK_h});
    session.Chord({XK_Control_L, XK_a});
    session.Chord({XK_Shift_L, XK_3});
    session.Type("0a64c8");
    session.Tap(XK_Return);
    session.WaitForWindowGone("the multi-key selection", selection);

    session.WaitUntil("the marked keys' rings", [&] { return ring(2) == 0x0A64C8 && ring(30) == 0x0A64C8; });
    EXPECT_EQ(ring(3), 0x202020u);
    before = session.Windows();
    session.ClickItem(settings, session.BacklightItemRect(backlight::kWriteButton));
    session.WaitForWindowGone("the progress dialog", session.WaitForNewWindow("the progress dialog", before));
    session.WaitUntil("the colours on the keyboard", [&] {
        return session.Keyboard().WithState([](sim::SimDeviceState& s) {
            return Wire(s, 2) == Triple{10, 100, 200} && Wire(s, 30) == Triple{10, 100, 200} &&
                   Wire(s, 3) == Triple{32, 32, 32};
        });
    });
}

} // namespace
