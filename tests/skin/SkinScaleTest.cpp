/*
 * Checks the scaling rules for a skinned window at a given scale: where the window lands when
 * centred on a screen, how item rectangles grow, and which font size a text item takes. Each
 * expected value is the scaled figure cut toward zero, except font sizes, which are held at
 * kLargestFont once they grow past it.
 */
#include "app/skin/rules/SkinScale.h"

#include <gtest/gtest.h>

#include <array>

using namespace skinrules;

namespace {

// 1277 × 1.5 gives 1915.5 and 681 × 1.5 gives 1021.5. The offsets are half of what is left of the
// 2560 × 1440 screen. Every figure is cut, never rounded.
TEST(SkinScale, CentredPlacementTruncatesTowardZero)
{
    const WindowPlacement p = CentredPlacement(1277, 681, 2560, 1440, 1.5f);
    EXPECT_EQ(p.width, 1915);  // 1915.5
    EXPECT_EQ(p.height, 1021); // 1021.5
    EXPECT_EQ(p.left, 322);    // 322.25
    EXPECT_EQ(p.top, 209);     // 209.25

    // Wider than the screen: -267.5 becomes -267, not -268.
    EXPECT_EQ(CentredPlacement(1901, 100, 1366, 768, 1.0f).left, -267);
}

// 101 × 1.5 is 151.5, which ends as 151 in the expected left edge. The other edges scale exactly.
TEST(SkinScale, ItemsScaleOnceWithTextFontsClamped)
{
    EXPECT_EQ(ScaleRect({101, 20, 126, 50}, 1.5f), (RECT{151, 30, 189, 75}));
    EXPECT_EQ(ScaledTextFontSize(13, 1.5f), 20);
    EXPECT_EQ(ScaledTextFontSize(13, 0.5f), 7);
    EXPECT_EQ(ScaledTextFontSize(13, 3.7f), 49);
    EXPECT_EQ(ScaledTextFontSize(13, 4.0f), kLargestFont); // 53 has no font
    EXPECT_EQ(ScaledTextFontSize(19, 2.63f), kLargestFont);

    // The third slot is left at its defaults; after scaling it must still hold {-1, -1, -1, -1}.
    std::array<KeyItem, 3> items;
    items[0].Id = 70;
    items[0].TextOnly = true;
    items[0].Rect = {101, 20, 126, 50};
    items[1].Id = 100;
    items[1].Rect = {101, 20, 126, 50};
    ScaleItems(items, 1.5f);
    EXPECT_EQ(items[0].FontSize, 20);
    EXPECT_EQ(items[1].FontSize, 13); // only text items take a scaled font
    EXPECT_EQ(items[1].Rect, (RECT{151, 30, 189, 75}));
    EXPECT_EQ(items[2].Rect, (RECT{-1, -1, -1, -1}));
}

} // namespace
