// Presses, drags and releases as a user's mouse makes them, with a window
// manager and without one: a drag from a window's background moves the
// window and clicks nothing where it ends; a quick click with a slight move
// leaves nothing following the pointer afterwards; a press on an item
// released on a title is no click; while the button is held the item under
// the pointer lights up, and a release there acts on it.
#include "app/backlight/BacklightIds.h"
#include "app/mainwindow/MainWindowIds.h"
#include "app/skin/KeyItem.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using x11test::Window;
using x11test::X11Session;

constexpr int kEsc = 1;
constexpr int kQ = 29;

POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

bool Near(int a, int b) { return std::abs(a - b) <= 2; }

class DragX11 : public ::testing::TestWithParam<bool> {
protected:
    X11Session session{{.model = "Tullo", .variant = 1, .windowManager = GetParam()}};
    Window main;
    Window dialog;

    // A point of the main window's background: between Esc and F1.
    POINT MainBackground() const
    {
        const RECT esc = session.MainItemRect(KeyItemId(kEsc));
        return {esc.right + 20, (esc.top + esc.bottom) / 2};
    }
    RECT MainButton(int id) const { return session.MainItemRect(id); }
    RECT BacklightItem(int id) const { return session.BacklightItemRect(id); }

    // An item's pixels with the pointer on the window's background, to tell
    // when it lights up: once they have stopped changing after the move.
    std::vector<unsigned> Unlit(const Window& window, POINT background, const RECT& item)
    {
        session.MoveTo(window, background.x, background.y);
        return session.SteadyPixels(window, item);
    }
    POINT Title() const { return Centre(session.BacklightTextRect(backlight::kTitle)); }
    void WaitLit(const std::string& what, const Window& window, const RECT& item,
                 const std::vector<unsigned>& unlit)
    {
        session.WaitUntil(what + " lit under the pointer",
                          [&] { return session.Pixels(session.Current(window), item) != unlit; });
    }

    // Moves the pointer onto item and waits until it lights: by then the
    // program has read everything sent before. Returns the window as it
    // stands then.
    Window HoverUntilLit(const std::string& what, const Window& window, const RECT& item,
                         const std::vector<unsigned>& unlit)
    {
        const POINT centre = Centre(item);
        session.MoveTo(window, centre.x, centre.y);
        WaitLit(what, window, item, unlit);
        return session.Current(window);
    }
    // Moves the pointer from one point of window to another in steps.
    void Slide(const Window& window, POINT from, POINT to, int steps)
    {
        for (int i = 1; i <= steps; ++i)
            session.MoveTo(window, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    }

    // Presses at from, moves there in steps with the button held and waits
    // until the window has gone along before releasing; then waits until
    // the window manager, if one moved it, has let the pointer go.
    void DragWindow(const Window& window, POINT from, POINT to)
    {
        session.MoveTo(window, from.x, from.y);
        session.ButtonDown();
        Slide(window, from, to, 6);
        const int x = window.x + to.x - from.x, y = window.y + to.y - from.y;
        session.WaitUntil("the window to follow the pointer", [&] {
            // The pointer stirs by a pixel, so that a window manager that
            // took over after the last step sees it where it is.
            session.MoveTo(window, to.x + 1, to.y);
            session.MoveTo(window, to.x, to.y);
            const Window now = session.Current(window);
            return now.x == x && now.y == y;
        });
        session.ButtonUp();
        session.WaitForPointerFree();
        // The stir's last motions may still be on their way to the window:
        // it has come to rest once it stands where the pointer left it.
        session.WaitUntil("the window to rest where the drag ended", [&] {
            const Window now = session.Current(window);
            return now.x == x && now.y == y;
        });
    }

    // Drags the main window's right strip by pixels with the button held,
    // until the window has grown with the pointer, and lets go.
    void WidenByTheRightStrip(int pixels)
    {
        const POINT from{main.width - 3, main.height / 2};
        session.MoveTo(main, from.x, from.y);
        session.ButtonDown();
        const int width = main.width + pixels;
        session.WaitUntil("the window to grow with the pointer", [&] {
            session.MoveTo(main, from.x + pixels + 1, from.y);
            session.MoveTo(main, from.x + pixels, from.y);
            return session.Current(main).width == width;
        });
        session.ButtonUp();
        session.WaitForPointerFree();
    }

    // The main window where it stands once the program has placed it (a
    // window manager may show it elsewhere first).
    void Start() { main = session.WaitForPlaced(session.StartAndDeclineRead()); }
    Window Placed(const Window& window) { return session.WaitForPlaced(window); }

    void OpenBacklight()
    {
        const auto before = session.Windows();
        session.ClickItem(main, MainButton(mainids::kBacklightButton));
        dialog = Placed(session.WaitForNewWindow("backlight dialog", before));
    }
    RECT Key(int key) const { return BacklightItem(KeyItemId(key)); }
    // The ring's pixel just left of key's top-left corner.
    unsigned Ring(int key) { return session.Pixel(session.Current(dialog), Key(key).left - 1, Key(key).top); }

    // The colour dialog of a key, answered by typing the colour's HTML form.
    void TypeColour(int key, const std::string& hex) { session.ChooseColourByTyping(dialog, BacklightItem(KeyItemId(key)), hex); }

};

TEST_P(DragX11, TheMainWindowDraggedFromItsBackgroundOntoAKeyMovesAndOpensNothing)
{
    Start();
    const RECT backlightButton = MainButton(mainids::kBacklightButton);
    const auto unlit = Unlit(main, MainBackground(), backlightButton);

    // The pointer ends where key Q was; the window has moved under it.
    const POINT from = MainBackground();
    const POINT to = Centre(session.MainItemRect(KeyItemId(kQ)));
    DragWindow(main, from, to);
    const Window moved = session.Current(main);

    // The window takes the pointer again, not the Key Settings dialog.
    HoverUntilLit("the backlight button", moved, backlightButton, unlit);
    EXPECT_EQ(session.Windows().size(), 1u) << session.Describe();
    const Window now = session.Current(main);
    EXPECT_TRUE(Near(now.x, main.x + to.x - from.x) && Near(now.y, main.y + to.y - from.y))
        << "from " << main.x << "," << main.y << " to " << now.x << "," << now.y;
    EXPECT_EQ(now.x, moved.x) << "moved with no button held";
    EXPECT_EQ(now.y, moved.y);
}

TEST_P(DragX11, AQuickClickWithASlightMoveLeavesNothingFollowingThePointer)
{
    // The release is made before the press's first move is read: a click,
    // which leaves the window where it was.
    Start();
    const RECT backlightButton = MainButton(mainids::kBacklightButton);
    const auto unlitMain = Unlit(main, MainBackground(), backlightButton);
    const POINT background = MainBackground();
    session.Twitch(main, background.x, background.y, 3, 3);
    const Window mainAfter = HoverUntilLit("the backlight button", main, backlightButton, unlitMain);
    EXPECT_EQ(mainAfter.x, main.x);
    EXPECT_EQ(mainAfter.y, main.y);

    OpenBacklight();
    const RECT defaultButton = BacklightItem(backlight::kDefaultButton);
    const auto unlitDialog = Unlit(dialog, Title(), defaultButton);
    const POINT title = Title();
    session.Twitch(dialog, title.x, title.y, 3, 3);
    const Window dialogAfter = HoverUntilLit("the Default button", dialog, defaultButton, unlitDialog);
    EXPECT_EQ(dialogAfter.x, dialog.x);
    EXPECT_EQ(dialogAfter.y, dialog.y);
}

TEST_P(DragX11, AReleaseBeforeTheWindowManagerTakesTheDragLeavesNothingFollowingThePointer)
{
    if (!GetParam())
        GTEST_SKIP() << "a window manager's drag";
    Start();
    const RECT backlightButton = MainButton(mainids::kBacklightButton);
    const auto unlit = Unlit(main, MainBackground(), backlightButton);

    // The window manager reads the program's request only after the release.
    const POINT from = MainBackground();
    session.MoveTo(main, from.x, from.y);
    session.ButtonDown();
    session.SyncWithWindowManager(); // it has passed the press on
    session.PauseWindowManager(true);
    session.MoveTo(main, from.x + 20, from.y + 10);
    session.WaitForPointerFree(); // let go for the window manager to take
    session.ButtonUp();
    // The program has read the release once the button under the pointer
    // lights up.
    HoverUntilLit("the backlight button", main, backlightButton, unlit);
    session.PauseWindowManager(false);
    session.SyncWithWindowManager();

    // No drag runs: the pointer is free, and moving it moves no window.
    session.WaitForPointerFree();
    session.MoveTo(main, from.x, from.y);
    session.SyncWithWindowManager();
    const Window after = session.Current(main);
    EXPECT_EQ(after.x, main.x);
    EXPECT_EQ(after.y, main.y);
}

TEST_P(DragX11, APressOnAKeyReleasedOnTheTitleKeepsTheDialogAndItsEdits)
{
    Start();
    OpenBacklight();
    TypeColour(2, "c86400");
    session.WaitUntil("key 2's new ring", [&] { return Ring(2) == 0xC86400; });
    const RECT write = BacklightItem(backlight::kWriteButton);
    const auto unlit = Unlit(dialog, Title(), write);

    const POINT key = Centre(BacklightItem(KeyItemId(5)));
    const POINT title = Title();
    session.MoveTo(dialog, key.x, key.y);
    session.ButtonDown();
    Slide(dialog, key, title, 4);
    session.ButtonUp();

    // Still open, and the colour not yet kept reaches the keyboard.
    HoverUntilLit("the Write button", dialog, write, unlit);
    session.ClickItem(dialog, write);
    session.WaitUntil("key 2's colour on the keyboard", [&] {
        return session.Keyboard().WithState([](sim::SimDeviceState& s) {
            return s.light[3] == 200 && s.light[4] == 100 && s.light[5] == 0;
        });
    });
}

TEST_P(DragX11, WhileTheButtonIsHeldTheItemUnderThePointerLightsAndTheReleaseActsThere)
{
    session.Keyboard().WithState([](sim::SimDeviceState& s) { s.light.fill(0x20); });
    Start();
    OpenBacklight();
    const RECT cancel = BacklightItem(backlight::kCancelButton);
    const RECT read = BacklightItem(backlight::kReadButton);
    const auto unlitCancel = Unlit(dialog, Title(), cancel);
    const auto unlitRead = Unlit(dialog, Title(), read);

    const POINT from = Centre(cancel);
    const POINT to = Centre(read);
    session.MoveTo(dialog, from.x, from.y);
    WaitLit("Cancel", dialog, cancel, unlitCancel);
    session.ButtonDown();
    Slide(dialog, from, to, 4);
    WaitLit("Read, with the button held,", dialog, read, unlitRead);
    session.WaitUntil("Cancel dark again", [&] { return session.Pixels(dialog, cancel) == unlitCancel; });

    // Read acts, and the dialog shows the keyboard's colours.
    session.ButtonUp();
    session.WaitUntil("the keyboard's colours as rings", [&] { return Ring(2) == 0x202020; });
}

TEST_P(DragX11, AQuickClickWithASlightMoveOnTheSizingStripLeavesTheSizeAsItWas)
{
    Start();
    const RECT backlightButton = MainButton(mainids::kBacklightButton);
    const auto unlit = Unlit(main, MainBackground(), backlightButton);
    session.Twitch(main, main.width - 3, main.height / 2, 3, 3);
    const Window after = HoverUntilLit("the backlight button", main, backlightButton, unlit);
    EXPECT_EQ(after.width, main.width);
    EXPECT_EQ(after.height, main.height);
}

TEST_P(DragX11, TheSizingStripDraggedSizesTheWindowByThePointersMove)
{
    Start();
    const int width = main.width + 40;
    WidenByTheRightStrip(40);

    const RECT backlightButton = MainButton(mainids::kBacklightButton);
    const auto unlit = Unlit(main, MainBackground(), backlightButton);
    const Window after = HoverUntilLit("the backlight button", main, backlightButton, unlit);
    EXPECT_EQ(after.width, width) << "sized with no button held";
    EXPECT_EQ(after.height, main.height);
    EXPECT_EQ(after.x, main.x);
}

// Sized by its strip, the window keeps its art at its scale; texts that
// change on it are drawn over the art, not over the texts they replace.
TEST_P(DragX11, TheWindowSizedByItsStripShowsOnlyTheNewTextsAfterALanguageSwitch)
{
    Start();
    WidenByTheRightStrip(120);
    main = session.Current(main);

    // The pointer rests on the background, so no light changes the picture.
    const RECT whole{0, 0, main.width, main.height};
    const auto chinese = Unlit(main, MainBackground(), whole);
    // A window manager that takes a press holds back the release: the
    // pointer stays on the button until it has passed both on.
    const auto clickLanguage = [&] {
        session.ClickItem(main, MainButton(mainids::kLanguageButton));
        if (GetParam())
            session.SyncWithWindowManager();
    };
    clickLanguage();
    EXPECT_NE(Unlit(main, MainBackground(), whole), chinese) << "the window in English";
    clickLanguage();
    session.MoveTo(main, MainBackground().x, MainBackground().y);
    session.WaitUntil("the window as it was in Chinese", [&] { return session.Pixels(main, whole) == chinese; });
}

INSTANTIATE_TEST_SUITE_P(, DragX11, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "UnderAWindowManager" : "WithoutAWindowManager";
                         });

} // namespace
