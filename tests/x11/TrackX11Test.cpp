// The key travel tracking page in the real program, driven with X11 input:
// opened from the rapid trigger page, its gauge following a key that the
// simulated keyboard presses and releases, typed keys (Esc and Enter among
// them) leaving it open, another key chosen by a click, and the close box.
#include "app/mainwindow/MainWindowIds.h"
#include "app/skin/KeyItem.h"
#include "app/track/TrackIds.h"
#include "app/track/rules/TrackGauge.h"
#include "app/trigger/TriggerIds.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

namespace {

using x11test::Window;
using x11test::X11Session;

// The gauge's bar: orange.
bool Orange(unsigned rgb) { return (rgb >> 16) > 180 && ((rgb >> 8) & 0xFF) > 80 && (rgb & 0xFF) < 60; }
// The amber edge of the tracked key.
bool Amber(unsigned rgb)
{
    const unsigned r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return r > 200 && g > 110 && g < 175 && b < 80;
}

TEST(TrackX11, TheGaugeFollowsThePressedKeyUntilTheCloseBox)
{
    X11Session session;
    // "W", the key a new run tracks, goes down and up again and again.
    session.Keyboard().PlayKeyPress(30, 40);
    const Window main = session.StartAndDeclineRead();
    auto before = session.Windows();
    session.ClickItem(main, session.MainItemRect(mainids::kRapidTriggerButton));
    const Window trigger = session.WaitForNewWindow("rapid trigger page", before);
    before = session.Windows();
    session.ClickItem(trigger, session.TriggerItemRect(triggerids::kTrackButton));
    const Window page = session.WaitForNewWindow("key travel tracking page", before);

    const trackrules::GaugeStrip strip = trackrules::GaugeStripFor(session.DeviceType());
    const auto gaugeAt = [&](int length) {
        return Orange(session.Pixel(page, strip.x + strip.width / 2, strip.y + length));
    };
    const auto key = [&](int n) { return session.TrackItemRect(KeyItemId(n)); };
    session.WaitUntil("W marked", [&] { return session.AnyPixel(page, key(30), Amber); });
    session.WaitUntil("the gauge down to the bottom", [&] { return gaugeAt(strip.fullLength - 2); });
    session.WaitUntil("the gauge back up", [&] { return !gaugeAt(20); });

    // Typed keys reach nothing: the page stays and goes on polling.
    session.WaitForFocus("key travel tracking page", page);
    for (const unsigned long keySym : {XK_Escape, XK_Return, XK_a, XK_w})
        session.Tap(keySym);
    session.WaitUntil("the gauge down again", [&] { return gaugeAt(20); });
    session.WaitUntil("the gauge up again", [&] { return !gaugeAt(20); });

    // "E" rests: chosen, it takes the mark and the gauge stays empty.
    session.ClickItem(page, key(31));
    session.WaitUntil("E marked", [&] { return session.AnyPixel(page, key(31), Amber); });
    // The two keys' areas can reach the screen one after the other.
    session.WaitUntil("W unmarked", [&] { return !session.AnyPixel(page, key(30), Amber); });
    session.WaitUntil("the gauge empty", [&] { return !gaugeAt(1); });

    session.ClickItem(page, session.TrackItemRect(trackids::kCloseBox));
    session.WaitForWindowGone("key travel tracking page", page);
    session.WaitForFocus("rapid trigger page", trigger);
    EXPECT_TRUE(session.ProgramRunning());
}

} // namespace
