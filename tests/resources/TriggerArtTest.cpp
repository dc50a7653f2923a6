// The rapid trigger page's and value editor's pictures as the bundle holds
// them: one variant of every family, the two editor backgrounds and the
// shared hover picture with the gauge bar.
#include "app/trigger/TriggerIds.h"
#include "app/trigger/layouts/TriggerEditorLayout.h"
#include "app/trigger/layouts/TriggerLayout.h"
#include "app/trigger/rules/TriggerGeometry.h"
#include "resources/ArtKit.h"
#include "resources/ResourceIds.h"
#include "resources/TriggerArt.h"
#include "tests/resources/PictureChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace resart;

class TriggerPagePictures : public ::testing::TestWithParam<int> {};

TEST_P(TriggerPagePictures, HoldEveryItemAndLightOnlyInsideItems)
{
    const int type = GetParam();
    const resids::BitmapIds ids = resids::BitmapIdsFor(type);
    const QImage background = Load(ids.trigger[0]);
    const QImage lit = Load(ids.trigger[1]);
    const QSize canvas = TriggerCanvasSize(type);
    ASSERT_NO_FATAL_FAILURE(ExpectCanvasPair(background, lit, canvas, kNearBlueKey));

    const std::vector<RECT> hot = CheckArtItems(background, lit, TriggerPageItems(type), kNearBlueKey);
    EXPECT_EQ(DifferencesOutside(background, lit, hot), 0);

    const RECT panel = triggerrules::InfoPanelRect(TriggerLayoutFor(type)->infoPanel, 1.0f);
    EXPECT_TRUE(InsideCanvas(panel, canvas));
    EXPECT_EQ(KeyPixelsInside(background, panel, kNearBlueKey), 0);
}

// One variant of each family: the four canvases and every key layout.
INSTANTIATE_TEST_SUITE_P(OneOfEachFamily, TriggerPagePictures,
                         ::testing::Values(1, 22, 43, 54, 71, 76, 93, 101, 124, 132, 142));

TEST(TriggerEditorPictures, TheHoverPictureHoldsTheLitButtonsAndTheBar)
{
    const QImage tenths40 = Load(resids::BitmapIdsFor(1).triggerSet[0]);
    const QImage tenths28 = Load(resids::BitmapIdsFor(121).triggerSet[0]);
    const QImage hover = Load(resids::BitmapIdsFor(1).triggerSet[1]);
    ASSERT_EQ(resids::BitmapIdsFor(144).triggerSet[1], resids::BitmapIdsFor(1).triggerSet[1]);
    for (const QImage* image : {&tenths40, &tenths28, &hover})
        ASSERT_EQ(image->size(), TriggerEditorCanvasSize());
    EXPECT_EQ(tenths40.pixel(0, 0), kBlueKey);

    std::array<KeyItem, kTriggerEditorSlots> items{};
    FillLayout(kTriggerEditorLayout, 1, items);
    std::vector<RECT> hot{TriggerGaugeColumn()};
    for (const KeyItem& item : items) {
        EXPECT_TRUE(InsideCanvas(item.Rect, TriggerEditorCanvasSize())) << item.Id;
        if (item.TextOnly)
            continue;
        hot.push_back(item.Rect);
        EXPECT_TRUE(DiffersInside(tenths40, hover, item.Rect)) << item.Id;
    }
    EXPECT_EQ(DifferencesOutside(tenths40, hover, hot), 0);
    // The bar fills the whole column, so any part the editor copies is lit.
    const RECT gauge = TriggerGaugeColumn();
    for (int y = gauge.top; y < gauge.bottom; y += 5)
        EXPECT_NE(hover.pixel(gauge.left + 5, y), tenths40.pixel(gauge.left + 5, y)) << y;
    // The two backgrounds differ in the gauge's scale only.
    EXPECT_TRUE(DiffersInside(tenths40, tenths28, {gauge.left - 45, gauge.top - 8, gauge.left, gauge.bottom + 8}));
    EXPECT_EQ(DifferencesOutside(tenths40, tenths28, {{gauge.left - 45, gauge.top - 8, gauge.left, gauge.bottom + 8}}),
              0);
}
