// The key travel tracking page's pictures as the bundle holds them: one
// variant of every family, whose one lit picture serves as hover and
// selected copy and holds the gauge.
#include "resources/ArtKit.h"
#include "resources/ResourceIds.h"
#include "resources/TrackArt.h"
#include "tests/resources/PictureChecks.h"

#include <gtest/gtest.h>

#include <vector>

using namespace resart;

class TrackPagePictures : public ::testing::TestWithParam<int> {};

TEST_P(TrackPagePictures, HoldEveryItemAndTheGaugeAndLightOnlyThere)
{
    const int type = GetParam();
    const resids::BitmapIds ids = resids::BitmapIdsFor(type);
    ASSERT_EQ(ids.track[1], ids.track[2]) << "one picture is the hover and the selected copy";
    const QImage background = Load(ids.track[0]);
    const QImage lit = Load(ids.track[1]);
    const QSize canvas = TrackCanvasSize(type);
    ASSERT_NO_FATAL_FAILURE(ExpectCanvasPair(background, lit, canvas, kNearBlueKey));

    const RECT gauge = TrackGaugeStrip(type);
    EXPECT_TRUE(InsideCanvas(gauge, canvas));
    std::vector<RECT> hot = CheckArtItems(background, lit, TrackPageItems(type), kNearBlueKey);
    hot.push_back(gauge);
    EXPECT_EQ(DifferencesOutside(background, lit, hot), 0);
    // The bar fills the whole strip, so any length the page copies shows.
    for (int y = gauge.top; y < gauge.bottom; ++y)
        EXPECT_NE(lit.pixel(gauge.left + 2, y), background.pixel(gauge.left + 2, y)) << y;
    EXPECT_EQ(KeyPixelsInside(background, gauge, kNearBlueKey), 0);
}

// One variant of each family: the four canvases and every key layout.
INSTANTIATE_TEST_SUITE_P(OneOfEachFamily, TrackPagePictures,
                         ::testing::Values(1, 22, 43, 54, 71, 76, 93, 101, 124, 132, 142));

TEST(TrackPageCanvas, NoneWithoutThePage)
{
    for (int type : {5, 31, 58, 84, 98, 111})
        EXPECT_TRUE(TrackCanvasSize(type).isEmpty()) << type;
}
