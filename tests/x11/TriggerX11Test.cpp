// The rapid trigger page in the real program, driven with X11 input: opened
// from the main window, keys selected, values stepped in the editor, written
// to the simulated keyboard and read back from it; Enter leaves the page
// open and Esc closes it.
#include "app/trigger/TriggerIds.h"
#include "app/trigger/TriggerSetIds.h"
#include "app/trigger/rules/TriggerGeometry.h"
#include "tests/x11/KeyBytes.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

using x11test::Window;
using x11test::X11Session;

constexpr int kRapidTrigger = 83; // the main window's DRT item

using x11test::Triple;

// The key's bytes as the keyboard holds them.
Triple Wire(const sim::SimDeviceState& s, int key) { return x11test::KeyBytes(s.trigger, key); }

void Store(sim::SimDeviceState& s, int key, const Triple& t)
{
    for (std::size_t i = 0; i < 3; ++i)
        s.trigger[static_cast<std::size_t>(3 * (key - 1)) + i] = static_cast<std::uint8_t>(t[i]);
}

// The bar the editor copies from its hover picture: orange.
bool Orange(unsigned rgb) { return (rgb >> 16) > 180 && ((rgb >> 8) & 0xFF) > 80 && (rgb & 0xFF) < 60; }
// The amber edge of a selected key.
bool Amber(unsigned rgb)
{
    const unsigned r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return r > 200 && g > 110 && g < 175 && b < 80;
}

class TriggerX11 : public ::testing::Test {
protected:
    X11Session session;
    Window main;
    Window page;

    void OpenPage()
    {
        session.Keyboard().WithState([](sim::SimDeviceState& s) {
            for (int key = 1; key <= sim::kKeys; ++key)
                Store(s, key, {12, 30, 0});
        });
        main = session.StartAndDeclineRead();
        const auto before = session.Windows();
        session.ClickItem(main, session.MainItemRect(kRapidTrigger));
        page = session.WaitForNewWindow("rapid trigger page", before);
    }
    RECT Key(int key) const { return session.TriggerItemRect(KeyItemId(key)); }
    // The upper point's mark of key at the page's scale 1.
    unsigned UpperMark(int key)
    {
        const RECT mark = triggerrules::MarksFor(Key(key), 1.0f).upper;
        return session.Pixel(page, mark.left + 2, mark.bottom - 2);
    }
    void Press(int id) { session.ClickItem(page, session.TriggerItemRect(id)); }
    // A button that runs the progress dialog: wait for it to come and go.
    void RunProgress(int id)
    {
        const auto before = session.Windows();
        Press(id);
        const Window progress = session.WaitForNewWindow("the progress dialog", before);
        session.WaitForWindowGone("the progress dialog", progress);
    }
    void Select(int key)
    {
        session.ClickItem(page, Key(key));
        session.WaitUntil("key " + std::to_string(key) + " selected",
                          [&] { return session.AnyPixel(page, Key(key), Amber); });
    }
    // Set opens the editor on the selected keys.
    Window OpenEditor()
    {
        const auto before = session.Windows();
        Press(triggerids::kSetButton);
        return session.WaitForNewWindow("value editor", before);
    }
    // One step of an editor button, seen on the gauge: the bar's row for
    // value at the gauge's 4 mm scale turns lit or dark.
    void Step(const Window& editor, int id, int row, bool lit)
    {
        session.ClickItem(editor, session.TriggerEditorItemRect(id));
        session.WaitUntil("the gauge to follow the step",
                          [&] { return Orange(session.Pixel(editor, 184, 94 + row)) == lit; });
    }
};

TEST_F(TriggerX11, KeysSetInTheEditorAreWrittenAndReadBack)
{
    OpenPage();
    RunProgress(triggerids::kReadButton);
    session.WaitUntil("the keyboard's values as marks", [&] { return UpperMark(2) == 0xBD4000; });

    Select(2);
    Select(30);
    const Window editor = OpenEditor();
    // Upper 1.2 -> 1.3 mm: row 18 goes dark; lower 3.0 -> 3.1 mm: row 45 lights.
    session.WaitUntil("the gauge bar", [&] { return Orange(session.Pixel(editor, 184, 94 + 18)); });
    Step(editor, triggersetids::kUpperPlus, 18, false);
    Step(editor, triggersetids::kLowerPlus, 45, true);
    session.ClickItem(editor, session.TriggerEditorItemRect(triggersetids::kOkCaption));
    session.WaitForWindowGone("value editor", editor);

    RunProgress(triggerids::kWriteCaption);
    session.WaitUntil("the set keys on the keyboard", [&] {
        return session.Keyboard().WithState([](sim::SimDeviceState& s) {
            return Wire(s, 2) == Triple{13, 31, 0} && Wire(s, 30) == Triple{13, 31, 0} &&
                   Wire(s, 3) == Triple{12, 30, 0};
        });
    });

    // Values changed on the keyboard come back with Read: 2.0 mm is green.
    session.Keyboard().WithState([](sim::SimDeviceState& s) { Store(s, 5, {20, 33, 0}); });
    RunProgress(triggerids::kReadButton);
    session.WaitUntil("key 5's new mark", [&] { return UpperMark(5) == 0x00FF00; });

    // Everything is on the keyboard: OK closes without a question.
    Press(triggerids::kOkButton);
    session.WaitForWindowGone("rapid trigger page", page);
    EXPECT_TRUE(session.ProgramRunning());
}

TEST_F(TriggerX11, EnterConfirmsTheEditorButLeavesThePageOpenAndEscClosesIt)
{
    OpenPage();
    RunProgress(triggerids::kReadButton);
    Select(40);
    const Window editor = OpenEditor();
    session.WaitUntil("the gauge bar", [&] { return Orange(session.Pixel(editor, 184, 94 + 18)); });
    Step(editor, triggersetids::kUpperPlus, 18, false);
    session.WaitForFocus("value editor", editor);
    session.Tap(XK_Return);
    session.WaitForWindowGone("value editor", editor);

    session.WaitForFocus("rapid trigger page", page);
    session.Tap(XK_Return);
    // Still open: its Write sends the value Enter confirmed in the editor.
    RunProgress(triggerids::kWriteButton);
    session.WaitUntil("key 40 on the keyboard", [&] {
        return session.Keyboard().WithState([](sim::SimDeviceState& s) { return Wire(s, 40) == Triple{13, 30, 0}; });
    });

    session.WaitForFocus("rapid trigger page", page);
    session.Tap(XK_Escape);
    session.WaitForWindowGone("rapid trigger page", page);
    EXPECT_TRUE(session.ProgramRunning());
}

// Enter typed at once after a click on a step, while the click still waits
// out its double-click time: the step counts, then Enter confirms it.
TEST_F(TriggerX11, EnterRightAfterAStepKeepsTheStep)
{
    OpenPage();
    RunProgress(triggerids::kReadButton);
    Select(40);
    const Window editor = OpenEditor();
    session.WaitUntil("the gauge bar", [&] { return Orange(session.Pixel(editor, 184, 94 + 18)); });
    session.WaitForFocus("value editor", editor);
    session.DoAndWaitForWindowGone("value editor", editor, [&] {
        session.ClickItem(editor, session.TriggerEditorItemRect(triggersetids::kLowerPlus));
        session.Tap(XK_Return);
    });

    RunProgress(triggerids::kWriteButton);
    session.WaitUntil("key 40's stepped value on the keyboard", [&] {
        return session.Keyboard().WithState([](sim::SimDeviceState& s) { return Wire(s, 40) == Triple{12, 31, 0}; });
    });
}

} // namespace
