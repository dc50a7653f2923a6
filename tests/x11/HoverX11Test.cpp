// The lit key follows the pointer in the real program, with a window manager
// and without: once a dialog over the main window closes, the main window
// lights what lies under the pointer then, and nothing else; the pointer
// that jumps off the window or onto its info panel puts the light out; the
// key dialog's button that opened the on-screen keyboard goes out once that
// keyboard has closed with the pointer elsewhere.
#include "app/keyassign/KeyMapIds.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/rules/MainWindowScale.h"
#include "app/skin/KeyItem.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using x11test::Window;
using x11test::X11Session;

// The key whose dialog the tests open (F1), a key beside that dialog and a
// key under it.
constexpr int kKeyA = KeyItemId(2);
constexpr int kKeyB = KeyItemId(30);
constexpr int kKeyC = KeyItemId(21);

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;

using Tile = std::vector<unsigned>;

POINT Centre(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

class HoverX11 : public ::testing::TestWithParam<bool> {
protected:
    X11Session session{{.windowManager = GetParam(), .screenWidth = kScreenWidth, .screenHeight = kScreenHeight}};
    const Window screen{0, "the screen", 0, 0, kScreenWidth, kScreenHeight};
    Window main;

    void SetUp() override
    {
        main = session.StartAndDeclineRead();
        // The pointer starts at the screen's centre: a key lit there from the
        // start would give no unlit look to compare with.
        const POINT start{kScreenWidth / 2 - main.x, kScreenHeight / 2 - main.y};
        for (const int key : {kKeyA, kKeyB, kKeyC})
            ASSERT_FALSE(Key(key).Contains(start)) << "key " << key << " lies under the pointer as the program starts";
        ASSERT_GT(main.x, 2);
        ASSERT_GT(main.y, 2);
    }

    RECT Key(int id) const { return session.MainItemRect(id); }
    RECT InfoPanel() const
    {
        const MainLayoutSpec* layout = MainLayoutFor(session.DeviceType());
        if (!layout)
            throw std::runtime_error("no main layout");
        return mainrules::InfoPanelRect(layout->infoPanel, session.MainScale());
    }
    void RestOn(const Window& window, const RECT& rect)
    {
        const POINT at = Centre(rect);
        session.MoveTo(window, at.x, at.y);
    }
    // Onto the desktop beside the windows, in one jump.
    void OffTheWindows() { session.MoveTo(main, 2 - main.x, 2 - main.y); }
    Tile TileOf(const Window& window, const RECT& rect) { return session.Pixels(window, rect); }
    // The item's look with the pointer away from it, once it has stopped
    // changing: a window just opened may still be drawing it.
    Tile Unlit(const Window& window, const RECT& rect) { return session.SteadyPixels(window, rect); }
    // The item's look lit: the pointer rests on it until it changes from unlit.
    Tile LitLook(const Window& window, const RECT& rect, const Tile& unlit)
    {
        RestOn(window, rect);
        Tile lit;
        session.WaitUntil("the item lit under the pointer", [&] { return (lit = TileOf(window, rect)) != unlit; });
        return lit;
    }
    Tile Screen() { return TileOf(screen, {0, 0, kScreenWidth, kScreenHeight}); }
    Window OpenKeyDialog()
    {
        const auto before = session.Windows();
        session.ClickItem(main, Key(kKeyA));
        const Window dialog = session.WaitForPlaced(session.WaitForNewWindow("key dialog", before));
        session.WaitForFocus("key dialog", dialog);
        return dialog;
    }
    // A window that has just come shows what lay beneath it until it has
    // drawn itself: waits until its item differs from that.
    void WaitUntilDrawn(const Window& window, const RECT& item, const Tile& screenBefore)
    {
        const RECT onScreen{window.x + item.left, window.y + item.top, window.x + item.right, window.y + item.bottom};
        Tile beneath;
        for (int y = onScreen.top; y < onScreen.bottom; ++y)
            for (int x = onScreen.left; x < onScreen.right; ++x)
                beneath.push_back(screenBefore[static_cast<std::size_t>(y * kScreenWidth + x)]);
        session.WaitUntil("the window drawn", [&] { return TileOf(screen, onScreen) != beneath; });
    }
};

// Esc closes key A's dialog while the pointer rests on the info panel, on
// key B beside the dialog or on key C under it: the keys look as a move to
// that place would leave them.
TEST_P(HoverX11, AfterADialogClosesTheKeyUnderThePointerIsLitAndNoOther)
{
    const int keys[] = {kKeyA, kKeyB, kKeyC};
    RestOn(main, InfoPanel());
    std::map<int, Tile> unlit, lit;
    for (const int key : keys)
        unlit[key] = Unlit(main, Key(key));
    for (const int key : keys)
        lit[key] = LitLook(main, Key(key), unlit[key]);

    struct Case {
        const char* restingOn;
        RECT place;
        int litKey; // 0 for none
    };
    const Case cases[] = {
        {"the info panel", InfoPanel(), 0},
        {"key B", Key(kKeyB), kKeyB},
        {"key C", Key(kKeyC), kKeyC},
    };
    for (const Case& c : cases) {
        const Window dialog = OpenKeyDialog();
        const POINT keyC = Centre(Key(kKeyC));
        ASSERT_TRUE((RECT{dialog.x, dialog.y, dialog.x + dialog.width, dialog.y + dialog.height})
                        .Contains(POINT{main.x + keyC.x, main.y + keyC.y}))
            << "the dialog leaves key C uncovered";
        RestOn(main, c.place);
        session.DoAndWaitForWindowGone("key dialog", dialog, [&] { session.Tap(XK_Escape); });
        session.WaitUntil(std::string("the keys as with the pointer resting on ") + c.restingOn, [&] {
            return std::all_of(std::begin(keys), std::end(keys), [&](int key) {
                return TileOf(main, Key(key)) == (key == c.litKey ? lit[key] : unlit[key]);
            });
        });
    }
}

// The pointer jumps from key A off the window, or onto the info panel that
// lies over the window: either way no key of the window is under it.
TEST_P(HoverX11, ThePointerLeavingTheKeysInOneJumpPutsTheLightOut)
{
    OffTheWindows();
    const Tile unlitA = Unlit(main, Key(kKeyA));
    struct Case {
        const char* onto;
        std::function<void()> jump;
    };
    const Case cases[] = {
        {"the desktop", [&] { OffTheWindows(); }},
        {"the info panel", [&] { RestOn(main, InfoPanel()); }},
    };
    for (const Case& c : cases) {
        LitLook(main, Key(kKeyA), unlitA);
        c.jump();
        session.WaitUntil(std::string("key A unlit with the pointer on ") + c.onto,
                          [&] { return TileOf(main, Key(kKeyA)) == unlitA; });
    }
}

// The key dialog opens another modal window: its button under the pointer
// then goes out once that window has closed with the pointer elsewhere.
TEST_P(HoverX11, AfterTheOnScreenKeyboardClosesTheKeyDialogsButtonIsOut)
{
    const RECT picker = session.KeyMapItemRect(keymap::kSinglePicker);
    const Tile mainAlone = Screen();
    const Window dialog = OpenKeyDialog();
    WaitUntilDrawn(dialog, picker, mainAlone);
    const POINT clicked{main.x + Centre(Key(kKeyA)).x - dialog.x, main.y + Centre(Key(kKeyA)).y - dialog.y};
    ASSERT_FALSE(picker.Contains(clicked)) << "the click on key A left the pointer on the button";
    OffTheWindows();
    const Tile unlit = Unlit(dialog, picker);
    LitLook(dialog, picker, unlit);
    const auto before = session.Windows();
    session.ClickItem(dialog, picker);
    const Window keyboard = session.WaitForNewWindow("on-screen keyboard", before);
    session.WaitForFocus("on-screen keyboard", keyboard);
    OffTheWindows();
    session.DoAndWaitForWindowGone("on-screen keyboard", keyboard, [&] { session.Tap(XK_Escape); });
    session.WaitUntil("the key dialog's button unlit", [&] { return TileOf(dialog, picker) == unlit; });
}

INSTANTIATE_TEST_SUITE_P(, HoverX11, ::testing::Values(false, true), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "UnderAWindowManager" : "WithoutAWindowManager";
});

} // namespace
