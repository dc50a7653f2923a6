#include "app/skin/rules/SkinHitTest.h"
#include "app/skin/rules/SkinPaint.h"

#include <gtest/gtest.h>

#include <array>

using namespace skinrules;

namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 80;
constexpr RECT kButton{10, 10, 20, 20};
constexpr RECT kText{30, 10, 40, 20};
constexpr RECT kEmpty{50, 10, 60, 20};
constexpr RECT kKey{10, 30, 20, 40};
constexpr RECT kEdgeKey{90, 60, 100, 80}; // reaches into both sizing strips

std::array<KeyItem, 5> MakeItems()
{
    std::array<KeyItem, 5> items;
    items[0].Id = 90;
    items[0].Rect = kButton;
    items[1].Id = 70;
    items[1].TextOnly = true;
    items[1].Rect = kText;
    items[2].Rect = kEmpty; // Id -1: whatever it holds, it plays no part
    items[2].Hover = true;
    items[2].Selected = true;
    items[3].Id = 100;
    items[3].KeyNumber = 1;
    items[3].Rect = kKey;
    items[4].Id = 101;
    items[4].KeyNumber = 2;
    items[4].Rect = kEdgeKey;
    return items;
}

TEST(SkinHitTest, Codes)
{
    struct Case {
        POINT point;
        LRESULT code;
    };
    const Case cases[] = {
        {{10, 10}, HTCLIENT},      // top-left corner is inside
        {{19, 19}, HTCLIENT},
        {{20, 15}, HTCAPTION},     // right edge is outside
        {{15, 20}, HTCAPTION},     // bottom edge is outside
        {{35, 15}, HTCAPTION},     // texts drag the window
        {{55, 15}, HTCAPTION},     // empty slot
        {{0, 0}, HTCAPTION},       // no strip along the left and top
        {{94, 40}, HTCAPTION},     // x = w - 6 is not in the strip
        {{95, 40}, HTRIGHT},
        {{50, 74}, HTCAPTION},
        {{50, 75}, HTBOTTOM},
        {{89, 79}, HTBOTTOM},
        {{95, 75}, HTCLIENT},      // an item in the corner wins over the strips
        {{99, 79}, HTCLIENT},
    };
    for (const auto& c : cases) {
        auto items = MakeItems();
        EXPECT_EQ(SkinHitTest(items, c.point, kWidth, kHeight).code, c.code) << c.point.x << "," << c.point.y;
    }

    auto items = MakeItems();
    items[4].Id = -1;
    EXPECT_EQ(SkinHitTest(items, {95, 75}, kWidth, kHeight).code, HTBOTTOMRIGHT);
}

TEST(SkinHitTest, HoverChangesInvalidateOnlyTheirItems)
{
    auto items = MakeItems();
    HitTestOutcome out = SkinHitTest(items, {12, 12}, kWidth, kHeight);
    EXPECT_EQ(out.invalidate, std::vector<RECT>{kButton});
    EXPECT_TRUE(items[0].Hover);

    out = SkinHitTest(items, {15, 15}, kWidth, kHeight);
    EXPECT_TRUE(out.invalidate.empty()); // still over the same item

    out = SkinHitTest(items, {15, 35}, kWidth, kHeight);
    EXPECT_EQ(out.invalidate, (std::vector<RECT>{kButton, kKey}));
    EXPECT_FALSE(items[0].Hover);
    EXPECT_TRUE(items[3].Hover);

    out = SkinHitTest(items, {35, 15}, kWidth, kHeight);
    EXPECT_EQ(out.invalidate, std::vector<RECT>{kKey});
    EXPECT_FALSE(items[1].Hover); // texts never hover

    out = SkinHitTest(items, {55, 15}, kWidth, kHeight);
    EXPECT_TRUE(out.invalidate.empty());
    EXPECT_TRUE(items[2].Hover); // the empty slot is left as it was
}

TEST(SkinPaint, HoverWinsOverSelected)
{
    auto items = MakeItems();
    items[0].Selected = true;
    items[1].Selected = true;
    EXPECT_EQ(PictureFor(items[0], {12, 12}), ItemPicture::Hover);
    EXPECT_EQ(PictureFor(items[0], {20, 12}), ItemPicture::Selected);
    EXPECT_EQ(PictureFor(items[3], {12, 12}), ItemPicture::Background);
    EXPECT_EQ(PictureFor(items[1], {35, 15}), ItemPicture::Background); // text items take no copy
    EXPECT_EQ(PictureFor(items[2], {55, 15}), ItemPicture::Background); // empty slot
}

TEST(SkinPaint, CopiesAreCutInBitmapPixels)
{
    // (101, 20, 126, 50) scaled by 1.5 is (151, 30, 189, 75); back it comes
    // as x 100, y 20, width 25, height 30.
    EXPECT_EQ(BitmapRect({151, 30, 189, 75}, 1.5f), (RECT{100, 20, 125, 50}));
    EXPECT_EQ(BitmapRect({10, 20, 30, 40}, 1.0f), (RECT{10, 20, 30, 40}));
    EXPECT_EQ(BitmapRect({71, 142, 106, 177}, 0.7111111f), (RECT{99, 199, 148, 248}));
}

} // namespace
