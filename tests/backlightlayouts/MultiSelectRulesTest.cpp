// The multi-key selection's rules: the frame strips around a key, the frame
// colour with its one substitution, and what a click does.
#include "app/backlight/MultiSelectIds.h"
#include "app/backlight/layouts/MultiSelectLayouts.h"
#include "app/backlight/rules/KeyFrames.h"
#include "app/backlight/rules/MultiSelectClicks.h"

#include <gtest/gtest.h>

#include <array>

using namespace backlightrules;

TEST(KeyFrames, TwoPixelStripsJustOutsideTheKey)
{
    const auto strips = FrameStrips({169, 157, 235, 225});
    EXPECT_EQ(strips[0], (RECT{167, 155, 169, 227}));
    EXPECT_EQ(strips[1], (RECT{235, 155, 237, 227}));
    EXPECT_EQ(strips[2], (RECT{169, 155, 235, 157}));
    EXPECT_EQ(strips[3], (RECT{169, 225, 235, 227}));
}

TEST(KeyFrames, PureRedIsDrawnWithGreenOneHereOnly)
{
    struct Case {
        std::array<int, 3> rgb;
        COLORREF selection;
        COLORREF light;
    };
    const Case cases[] = {
        {{255, 0, 0}, RGB(255, 1, 0), RGB(255, 0, 0)},
        {{255, 0, 1}, RGB(255, 0, 1), RGB(255, 0, 1)},
        {{254, 0, 0}, RGB(254, 0, 0), RGB(254, 0, 0)},
        {{511, 256, 0}, RGB(255, 1, 0), RGB(255, 0, 0)}, // low bytes only
        {{0, 0, 0}, RGB(0, 0, 0), RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SelectionFrameColour(c.rgb), c.selection) << c.rgb[0] << "," << c.rgb[1] << "," << c.rgb[2];
        EXPECT_EQ(LightColour(c.rgb), c.light);
    }
}

TEST(MultiSelectClicks, TheFirstItemUnderThePointDecides)
{
    using namespace multiselect;
    std::array<KeyItem, backlight::kMultiSelectSlots> items{};
    backlight::FillMultiSelectLayout(*backlight::MultiSelectLayoutFor(141), items);
    struct Case {
        POINT point;
        SelectCommand command;
        int slot;
    };
    const Case cases[] = {
        {{1830, 20}, SelectCommand::Cancel, 0},     // close box
        {{900, 100}, SelectCommand::SetColour, 1},  // caption over the button: the button
        {{900, 125}, SelectCommand::SetColour, 3},  // the caption below the button
        {{900, 30}, SelectCommand::None, 2},        // title: it carries the close box's id but never cancels
        {{230, 190}, SelectCommand::ToggleKey, 4},  // key 1
        {{1640, 580}, SelectCommand::ToggleKey, 111}, // key 108
        {{5, 5}, SelectCommand::None, -1},
    };
    for (const Case& c : cases) {
        const SelectClick click = SelectClickAt(items, c.point);
        EXPECT_EQ(click.command, c.command) << c.point.x << "," << c.point.y;
        EXPECT_EQ(click.slot, c.slot) << c.point.x << "," << c.point.y;
    }
}
