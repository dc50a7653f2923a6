/*
 * Tests the key mode marks. ModeColor gives a bar colour per mode number, and ModeMarkRect places
 * a bar under a key in bitmap pixels. RefreshKeySelection and ModeMarkFor read CAppData::Mode
 * indexed by key number then level. KeyStateTest builds one selected text item and three keys, so
 * each test only sets the modes it needs and calls these helpers on the same items.
 */
#include "app/data/CAppData.h"
#include "app/mainwindow/rules/ModeMarks.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace mainrules;

namespace {

// Only modes 2 through 8 have colours; 0, 1, 9, negative and very large values give nullopt.
TEST(ModeMarks, ColoursOfTheMarkedModesOnly)
{
    struct Case {
        int mode;
        std::optional<COLORREF> color;
    };
    const Case cases[] = {
        {0, std::nullopt}, {1, std::nullopt}, {2, 0x00FFFF}, {3, 0x00FF00}, {4, 0x008080},
        {5, 0xFF00FF},     {6, 0xFF0A0A},     {7, 0xFFFF00}, {8, 0x0000FF}, {9, std::nullopt},
        {-1, std::nullopt}, {1 << 30, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModeColor(c.mode), c.color) << c.mode;
}

// The bar is 14 wide and 4 high, centred, and sits on the key's bottom edge. For key 100..140 at
// scale 1 the left edge is 100 + (40 - 14) / 2 = 113 and the top is 240 - 4 = 236. For a key 10
// wide the offset is (10 - 14) / 2 = -2, so the left edge is 98.
TEST(ModeMarks, BarGeometry)
{
    struct Case {
        RECT key; // window pixels
        float scale;
        RECT mark; // bitmap pixels
    };
    const Case cases[] = {
        {{100, 200, 140, 240}, 1.0f, {113, 236, 127, 240}}, // 14 wide, 4 high, centred
        {{100, 200, 141, 240}, 1.0f, {113, 236, 128, 240}}, // odd width: one pixel wider
        {{151, 30, 189, 75}, 1.5f, {105, 46, 121, 50}},     // measured in bitmap pixels
        {{100, 0, 110, 20}, 1.0f, {98, 16, 112, 20}},       // narrow key: the bar overhangs
        {{100, 0, 111, 20}, 1.0f, {99, 16, 112, 20}},       // (11 - 14) / 2 is -1, not -2
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModeMarkRect(c.key, c.scale), c.mark) << c.key.left << " " << c.scale;
}

// Keys 1 to 3 get ids 100 to 102 and rects 50 px apart, each 40 wide from y 100 to 140.
class KeyStateTest : public ::testing::Test {
protected:
    std::unique_ptr<CAppData> app = std::make_unique<CAppData>();
    std::array<KeyItem, 4> items;

    void SetUp() override
    {
        items[0].Id = 77;
        items[0].TextOnly = true;
        items[0].Selected = true;
        for (int k = 1; k <= 3; ++k) {
            items[k].Id = 99 + k;
            items[k].KeyNumber = k;
            items[k].Rect = {k * 50, 100, k * 50 + 40, 140};
        }
    }
};

// A key is Selected exactly when its mode at the given level is KEYMODE_NONE; text items are left
// as they are.
TEST_F(KeyStateTest, UnassignedKeysShowTheSelectedPicture)
{
    app->Mode[1][4] = KEYMODE_NONE;
    app->Mode[2][4] = KEYMODE_KEY;
    app->Mode[3][4] = KEYMODE_MACRO;
    RefreshKeySelection(items, *app, 4);
    EXPECT_TRUE(items[0].Selected); // tabs keep their state
    EXPECT_TRUE(items[1].Selected);
    EXPECT_FALSE(items[2].Selected);
    EXPECT_FALSE(items[3].Selected);

    // Another level, another picture.
    app->Mode[1][5] = KEYMODE_COMBO;
    RefreshKeySelection(items, *app, 5);
    EXPECT_FALSE(items[1].Selected);
    EXPECT_TRUE(items[2].Selected);
}

// KEYMODE_KEY and an unknown mode 9 give no mark, while KEYMODE_MOUSE does. The expected rect
// follows BarGeometry for key 2 at 100..140: 113 to 127 wide, 136 to 140 high.
TEST_F(KeyStateTest, MarksOnlyForKnownModesBeyondSingleKeys)
{
    app->Mode[1][0] = KEYMODE_KEY;
    app->Mode[2][0] = KEYMODE_MOUSE;
    app->Mode[3][0] = 9; // from a damaged profile
    EXPECT_FALSE(ModeMarkFor(items[1], *app, 0, 1.0f));
    const auto mark = ModeMarkFor(items[2], *app, 0, 1.0f);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->color, 0xFF0A0Au);
    EXPECT_EQ(mark->rect, (RECT{113, 136, 127, 140}));
    EXPECT_FALSE(ModeMarkFor(items[3], *app, 0, 1.0f));
    EXPECT_FALSE(ModeMarkFor(items[0], *app, 0, 1.0f)); // not a key

    // Key numbers and levels outside the tables read as unassigned.
    items[2].KeyNumber = 500;
    EXPECT_FALSE(ModeMarkFor(items[2], *app, 0, 1.0f));
    items[2].KeyNumber = 2;
    EXPECT_FALSE(ModeMarkFor(items[2], *app, 9, 1.0f));
    EXPECT_FALSE(ModeMarkFor(items[2], *app, -1, 1.0f));
    // Level 42 lies outside the table, so key 2 reads as unassigned and is Selected.
    RefreshKeySelection(items, *app, 42);
    EXPECT_TRUE(items[2].Selected);
}

} // namespace
