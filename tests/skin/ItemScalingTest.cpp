// The dialogs' scaling: double-precision products truncated toward zero,
// defined for any scale.
#include "app/skin/layouts/ItemScaling.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

// Each case is value × scale, truncated toward zero. For example, 13 × 1.5 = 19.5 gives 19, and -7
// × 1.5 = -10.5 gives -10, not -11. NaN gives 0. Infinite or huge products clamp to plus or minus
// 1'000'000'000.
TEST(ItemScaling, LengthsTruncateTowardZeroAndStayDefined)
{
    struct Case {
        double value;
        float scale;
        int expected;
    };
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {13, 1.5f, 19},     {470.0, 0.75f, 352}, {-7, 1.5f, -10},
        {100, 1.1f, 110},   // 1.1f is a little above 1.1: 110.0000024
        {100, 0.7f, 69},    // 0.7f is a little below 0.7: 69.9999988
        {13, kNaN, 0},      {13, kInfinity, 1'000'000'000}, {-13, kInfinity, -1'000'000'000},
        {13, 1e30f, 1'000'000'000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaledLength(c.value, c.scale), c.expected) << c.value << " x " << c.scale;
}

// Both rectangles scale by 1.5, for example 31 → 46.5 → 46. Only the TextOnly item's font size
// changes, from 13 to 19.
TEST(ItemScaling, ItemsScaleTheirRectanglesAndOnlyTextsTheirFonts)
{
    std::array<KeyItem, 2> items{};
    items[0].Rect = {10, 20, 31, 41};
    items[0].FontSize = 13;
    items[1].Rect = {10, 20, 31, 41};
    items[1].FontSize = 13;
    items[1].TextOnly = true;
    ScaleDialogItems(items, 1.5f);
    EXPECT_EQ(items[0].Rect, (RECT{15, 30, 46, 61}));
    EXPECT_EQ(items[0].FontSize, 13);
    EXPECT_EQ(items[1].Rect, (RECT{15, 30, 46, 61}));
    EXPECT_EQ(items[1].FontSize, 19);
}

} // namespace
