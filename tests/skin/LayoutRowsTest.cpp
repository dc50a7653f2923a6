/*
 * Builds dialog layouts at compile time from head rows and runs of key rectangles, then checks how
 * FillLayout turns them into dialog items. The constexpr helpers are chained: runs become
 * rectangles, rectangles get labels, an empty slot is inserted, and tips, shifts and row cuts are
 * applied to the result. The static_asserts pin each step's numbers. The runtime tests then fill
 * item arrays from one spec for different variants and array sizes.
 */
#include "app/skin/layouts/LayoutRows.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr ItemText kTitle{"标题", "Title", true, 19, DT_LEFT, 0x112233, 0x445566, "tip"};
constexpr ItemText kButtonLabels{"读取", "Read", false};

// The head holds a plain item with id 88, a button with id 89 that has labels and is shown only on
// RGB variants, and a text item with id 88 that carries the title.
constexpr auto kHead = std::to_array<LayoutRow>({
    {88, {10, 10, 20, 20}},
    {89, {30, 10, 40, 20}, &kButtonLabels, Show::RgbOnly},
    {88, {50, 10, 90, 20}, &kTitle},
});

// The first run gives keys 1 and 2, each 40 wide, with left edges 46 apart: 100..140 and 146..186,
// both spanning 50..90. OneKey adds key 3 at 300..390, spanning 50..95.
constexpr auto kRects = RectsFromRuns<3>(std::to_array<KeyRun>({
    {1, 2, 100, 40, 46, 50, 90},
    OneKey(3, 300, 390, 50, 95),
}));
// The empty slot goes in at index 2, so Space moves to index 3 and the array holds four entries.
constexpr auto kKeys = WithEmptySlotAfter(MakeKeys(std::to_array<const char*>({"Esc", "F1", "Space"}), kRects), 2);

static_assert(kRects[1] == RECT{146, 50, 186, 90});
static_assert(kRects[2] == RECT{300, 50, 390, 95});
static_assert(kKeys[2].rect == kNoRect && kKeys[3].label[0] == 'S');
// Shifting by 1 and -2 moves Esc from {100, 50, 140, 90} to {101, 48, 141, 88}.
static_assert(ShiftedKeys(kKeys, 1, -2)[0].rect == RECT{101, 48, 141, 88});
// Tips go by key number, past the empty slot; the first rows keep theirs.
constexpr auto kTipped = WithTips(kKeys, std::to_array<KeyTip>({{3, "Bar"}}));
static_assert(kTipped[3].tip[0] == 'B' && kTipped[0].tip == nullptr);
static_assert(FirstRows<2>(kTipped)[1].label[0] == 'F');

// A run of rows can be left out.
static_assert(WithoutRows<2, 3>(kKeys).size() == 2 && WithoutRows<2, 3>(kKeys)[1].label[0] == 'S');

// This spec uses kKeys, not kTipped. It asks for tips but not labels.
constexpr LayoutSpec kSpec{.head = kHead, .keys = kKeys, .fontSize = 13, .keyFields = {.labels = false, .tips = true}};

} // namespace

TEST(LayoutRows, FillsRowsKeysAndEmptySlotsInSlotOrder)
{
    std::array<KeyItem, 10> items{};
    // Items 0 to 2 are the head rows. The keys follow from item 3, with ids counting up from 100.
    EXPECT_EQ(FillLayout(kSpec, 1, items), 3);

    EXPECT_EQ(items[0].Id, 88);
    EXPECT_FALSE(items[0].TextOnly);
    EXPECT_EQ(items[1].Id, 89);
    EXPECT_FALSE(items[1].TextOnly);
    EXPECT_EQ(items[1].Label["en-US"], L"Read");
    EXPECT_EQ(items[2].Id, 88);
    EXPECT_TRUE(items[2].TextOnly);
    EXPECT_EQ(items[2].FontSize, 19);
    EXPECT_EQ(items[2].Format, DT_LEFT);
    EXPECT_EQ(items[2].Label["zh-CN"], L"标题");
    EXPECT_EQ(items[2].Tip["zh-CN"], L"tip");
    EXPECT_EQ(items[2].SelectedTextColor, 0x445566u);

    EXPECT_EQ(items[3].Id, 100);
    EXPECT_EQ(items[4].KeyNumber, 2);
    EXPECT_EQ(items[5].Id, -1); // the empty slot keeps the defaults
    EXPECT_EQ(items[6].Id, 102);
    EXPECT_EQ(items[6].Rect, (RECT{300, 50, 390, 95}));
    // The tip expected for Space is the key's own label text, because kSpec carries no tip table.
    EXPECT_EQ(items[6].Tip["zh-CN"], L"Space");
    EXPECT_EQ(items[6].Label.count("zh-CN"), 0u); // labels not asked for
}

// Variant 2 leaves out the RGB-only row with id 89, so the title moves up to item 1 and Esc to
// item 2. With MissingSlot::Keep, variant 3 leaves item 1 at its default id of -1.
TEST(LayoutRows, AnSVariantDropsRgbRowsAndShiftsOrKeepsTheSlot)
{
    std::array<KeyItem, 10> shifted{};
    FillLayout(kSpec, 2, shifted);
    EXPECT_EQ(shifted[1].Id, 88);
    EXPECT_EQ(shifted[2].Id, 100);

    LayoutSpec keep = kSpec;
    keep.missing = MissingSlot::Keep;
    std::array<KeyItem, 10> kept{};
    FillLayout(keep, 3, kept);
    EXPECT_EQ(kept[1].Id, -1);
    EXPECT_EQ(kept[2].Id, 88);
}

TEST(LayoutRows, RowsPastTheLastSlotAreDropped)
{
    // With only four items there is room for the three head rows and Esc; F1, the empty slot and
    // Space are dropped.
    std::array<KeyItem, 4> items{};
    EXPECT_EQ(FillLayout(kSpec, 1, items), 1);
    EXPECT_EQ(items[3].Id, 100);
}
