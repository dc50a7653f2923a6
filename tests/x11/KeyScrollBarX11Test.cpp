// The key assignment dialog's step list scroll bar in the real program on a
// screen that scales the dialog (a small one and a large one), with a window
// manager and without one: the bar is painted across the width it is
// placed at with both arrows whole, a click on the drawn down arrow scrolls
// one step, and its thumb dragged to the end with the button held brings the
// list's last entry into view, selected.
#include "app/keyassign/KeyMapIds.h"
#include "app/keyassign/rules/KeyMapWorkingState.h"
#include "app/keyassign/rules/PageSwitching.h"
#include "app/skin/KeyItem.h"
#include "tests/x11/X11Session.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace keymap;
using x11test::Window;
using x11test::X11Session;

// The key the dialog is opened on (F1).
constexpr int kKeyItem = KeyItemId(2);

unsigned Red(unsigned rgb) { return rgb >> 16; }
unsigned GreenOf(unsigned rgb) { return (rgb >> 8) & 0xFF; }
unsigned Blue(unsigned rgb) { return rgb & 0xFF; }

bool Green(unsigned rgb) { return GreenOf(rgb) > 180 && Red(rgb) < 90 && Blue(rgb) < 90; }
// A row's text, white, greyer where a small font blends it into the dark;
// and the amber edge of the selected row, darker when scaled down.
bool Text(unsigned rgb) { return Red(rgb) > 0x60 && GreenOf(rgb) > 0x60 && Blue(rgb) > 0x60; }
bool Amber(unsigned rgb)
{
    return Red(rgb) > 100 && Blue(rgb) < 60 && GreenOf(rgb) * 100 > Red(rgb) * 55 && GreenOf(rgb) * 100 < Red(rgb) * 75;
}
// An arrow's ink; the bar's faces, track and groove are all darker.
bool Ink(unsigned rgb) { return Red(rgb) > 0x80 && GreenOf(rgb) > 0x80 && Blue(rgb) > 0x80; }
// The rename box: its orange text, or the selection over the suggested name.
bool RenameBox(unsigned rgb)
{
    const unsigned r = Red(rgb), g = GreenOf(rgb), b = Blue(rgb);
    return (r > 150 && b < 24 && g * 100 > r * 36 && g * 100 < r * 50) || (b > 150 && r < 100 && g > 100 && g < 180);
}

struct Screen {
    int width, height;
    friend void PrintTo(const Screen& s, std::ostream* out) { *out << s.width << "x" << s.height; }
};

class KeyScrollBarX11 : public ::testing::TestWithParam<std::tuple<Screen, bool>> {
protected:
    X11Session session{{.model = "Tullo",
                        .variant = 1,
                        .windowManager = std::get<1>(GetParam()),
                        .screenWidth = std::get<0>(GetParam()).width,
                        .screenHeight = std::get<0>(GetParam()).height}};
    Window dialog;
    // The step bar as the dialog places it, and its thickness.
    BarPlace bar{};
    int thickness = 0;

    RECT Row(int row) const { return session.KeyMapItemRect(kStepRow + row); }
    bool RowShows(int row, bool (*colour)(unsigned)) { return session.AnyPixel(dialog, Row(row), colour); }
    void ClickItem(int id) { session.ClickItem(dialog, session.KeyMapItemRect(id)); }

    // Opens the dialog on F1 and records a macro of twelve steps (A to F
    // down and up) on its macro page. Each click and key waits for what it
    // shows: a window manager may hold the first ones back.
    void OpenMacroOfTwelveSteps()
    {
        const Window main = session.WaitForPlaced(session.StartAndDeclineRead());
        const auto before = session.Windows();
        session.ClickItem(main, session.MainItemRect(kKeyItem));
        dialog = session.WaitForPlaced(session.WaitForNewWindow("key dialog", before));
        session.WaitForFocus("key dialog", dialog);
        // One click: the page shows (its amber underline) once the dialog's
        // double-click wait has passed and the page is painted, which on a
        // busy machine takes over half a second.
        const RECT tab = session.KeyMapItemRect(kMacroTab);
        ClickItem(kMacroTab);
        session.WaitUntil("the macro page", [&] { return session.AnyPixel(dialog, tab, Amber); });
        ClickItem(kMacroNew);
        const RECT firstPreset = session.KeyMapItemRect(kMacroRow);
        session.WaitUntil("the rename box", [&] { return session.AnyPixel(dialog, firstPreset, RenameBox); });
        session.Tap(XK_Return);
        session.WaitUntil("the rename box to close",
                          [&] { return !session.AnyPixel(dialog, firstPreset, RenameBox); });
        // Automatic delay: the steps are the key codes alone.
        ClickItem(kAutoDelay);
        session.WaitUntil("automatic delay", [&] {
            return session.AnyPixel(dialog, session.KeyMapItemRect(kAutoDelay), Amber);
        });
        ClickItem(kMacroRecord);
        session.WaitUntil("Stop Rec", [&] {
            return session.AnyPixel(dialog, session.KeyMapItemRect(kMacroRecordBusy), Green);
        });
        const RECT steps{Row(0).left, Row(0).top, Row(kMacroView - 1).right, Row(kMacroView - 1).bottom};
        for (unsigned long key : {XK_a, XK_b, XK_c, XK_d, XK_e, XK_f}) {
            const auto shown = session.Pixels(dialog, steps);
            session.Tap(key);
            session.WaitUntil("the key's steps", [&] { return session.Pixels(dialog, steps) != shown; });
        }
        ClickItem(kMacroRecord);
        session.WaitUntil("Record again", [&] {
            return !session.AnyPixel(dialog, session.KeyMapItemRect(kMacroRecordBusy), Green);
        });
        // The last nine steps in view, the last one selected.
        session.WaitUntil("the steps", [&] { return RowShows(kMacroView - 1, Amber) && RowShows(0, Text); });

        bar = StepBarPlace(2, session.DialogScale());
        thickness = bar.width;
    }

    RECT BarRect() const { return {bar.left, bar.top, bar.left + bar.width, bar.top + bar.height}; }
    // The bar's pixels, a row at a time along it.
    unsigned BarPixel(const std::vector<unsigned>& pixels, int across, int along) const
    {
        return pixels[static_cast<std::size_t>(along * bar.width + across)];
    }

    // The thumb's rows, [first, last], from the pixels down the middle of
    // the bar: its face is lighter than the track and its groove.
    std::pair<int, int> Thumb()
    {
        const auto pixels = session.Pixels(dialog, BarRect());
        int first = -1, last = -1;
        for (int along = thickness; along < bar.height - thickness; ++along)
            if (Red(BarPixel(pixels, thickness / 2, along)) >= 0x2C) {
                if (first < 0)
                    first = along;
                last = along;
            }
        return {first, last};
    }

    // An arrow is whole when its ink stands in the middle of its square
    // (the thickness long, from square along the bar), and none lies on the
    // track: the picture's cell drawn at its own size in a thinner bar
    // shows half an arrow, off to one side and spilling past the square.
    void ExpectWholeArrow(const std::vector<unsigned>& pixels, int square, const char* which)
    {
        double across = 0, along = 0;
        int ink = 0;
        for (int a = square; a < square + thickness; ++a)
            for (int c = 0; c < bar.width; ++c)
                if (Ink(BarPixel(pixels, c, a))) {
                    across += c;
                    along += a - square;
                    ++ink;
                }
        ASSERT_GT(ink, 0) << which << " arrow has no ink";
        const double centre = (thickness - 1) / 2.0;
        EXPECT_LE(std::abs(across / ink - centre), 1.0) << which << " arrow stands off the bar's middle";
        EXPECT_LE(std::abs(along / ink - centre), 1.0) << which << " arrow stands off its square's middle";
        int spilled = 0;
        for (int a = thickness; a < bar.height - thickness; ++a)
            for (int c = 0; c < bar.width; ++c)
                spilled += Ink(BarPixel(pixels, c, a)) ? 1 : 0;
        EXPECT_EQ(spilled, 0) << "arrow ink on the track";
    }
};

TEST_P(KeyScrollBarX11, StepBarIsDrawnAndHitAtTheDialogsScale)
{
    OpenMacroOfTwelveSteps();
    ASSERT_NE(thickness, 12) << "the screen should scale the dialog";

    // Painted across the whole width it is placed at, both arrows whole.
    const auto pixels = session.Pixels(dialog, BarRect());
    int black = 0;
    for (unsigned rgb : pixels)
        black += rgb == 0 ? 1 : 0;
    EXPECT_EQ(black, 0) << "unpainted pixels in the bar";
    ExpectWholeArrow(pixels, 0, "the up");
    ExpectWholeArrow(pixels, bar.height - thickness, "the down");
    const auto [top, bottom] = Thumb();
    ASSERT_GE(top, thickness) << "no thumb drawn";

    // A click on the down arrow's upper part, where it is drawn: one step
    // on, and the list shows it from the second step, selected in the
    // first row.
    session.Click(dialog, bar.left + thickness / 2, bar.top + bar.height - thickness + 1);
    session.WaitUntil("the list one step on", [&] { return RowShows(0, Amber); });
    EXPECT_FALSE(RowShows(kMacroView - 1, Amber));
    EXPECT_TRUE(RowShows(kMacroView - 1, Text)) << "the view moved by more than a step";

    // The thumb dragged to the end and beyond with the button held: the list
    // shows its last step alone.
    const auto [from, to] = Thumb();
    EXPECT_GT(from, top) << "the thumb did not move";
    const int x = bar.left + thickness / 2;
    const int grab = bar.top + (from + to) / 2;
    session.MoveTo(dialog, x, grab);
    session.ButtonDown();
    for (int y = grab; y < bar.top + bar.height + 20; y += 4)
        session.MoveTo(dialog, x, y);
    session.WaitUntil("the thumb at the end",
                      [&] { return Thumb().second == bar.height - thickness - 1; });
    session.ButtonUp();
    // Where the view stops depends on the places the thumb passed; the last
    // step is selected and nothing follows it.
    session.WaitUntil("the last step selected", [&] {
        int selected = 0;
        while (selected < kMacroView && !RowShows(selected, Amber))
            ++selected;
        return selected + 1 < kMacroView && RowShows(selected, Text) && !RowShows(selected + 1, Text);
    });
    EXPECT_EQ(Thumb().second, bar.height - thickness - 1) << "the thumb left the end on release";
}

INSTANTIATE_TEST_SUITE_P(, KeyScrollBarX11,
                         ::testing::Combine(::testing::Values(Screen{1024, 600}, Screen{2560, 1440}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             const Screen screen = std::get<0>(info.param);
                             return std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                                    (std::get<1>(info.param) ? "UnderAWindowManager" : "WithoutAWindowManager");
                         });

} // namespace
