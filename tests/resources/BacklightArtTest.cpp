// The backlight settings dialog's pictures as the bundle holds them: one
// variant of every key-layout group, each holding its items and lit only
// inside them.
#include "app/backlight/layouts/BacklightLayouts.h"
#include "resources/ArtKit.h"
#include "resources/BacklightArt.h"
#include "resources/ResourceIds.h"
#include "tests/resources/PictureChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace resart;

class BacklightPictures : public ::testing::TestWithParam<int> {};

TEST_P(BacklightPictures, HoldEveryItemAndLightOnlyInsideItems)
{
    const int type = GetParam();
    const resids::BitmapIds ids = resids::BitmapIdsFor(type);
    const QImage background = Load(ids.bkLight[0]);
    const QImage lit = Load(ids.bkLight[1]);
    ASSERT_NO_FATAL_FAILURE(ExpectCanvasPair(background, lit, BacklightCanvasSize(type), kNearBlueKey));

    std::array<KeyItem, backlight::kBacklightSlots> items{};
    backlight::FillBacklightLayout(*backlight::BacklightLayoutFor(type), items);
    std::vector<RECT> hot;
    for (const KeyItem& item : items) {
        if (item.Id <= 0)
            continue;
        EXPECT_EQ(KeyPixelsInside(background, item.Rect, kNearBlueKey), 0) << item.Id;
        if (item.TextOnly)
            continue;
        hot.push_back(item.Rect);
        // The dialog copies only the close box and the buttons from the lit
        // picture.
        if (item.KeyNumber <= 0) {
            EXPECT_TRUE(DiffersInside(background, lit, item.Rect)) << item.Id << " has no lit look";
        }
    }
    // Where the multi-key selection shares the lit picture, that dialog's own
    // items are lit in it too.
    if (ids.multiSelect[1] != ids.bkLight[1]) {
        EXPECT_EQ(DifferencesOutside(background, lit, hot), 0);
    }
    // The two pixels around a key, where the dialog draws its ring, are the
    // panel's: no key pixel there either.
    const RECT first = items[16].Rect;
    EXPECT_EQ(KeyPixelsInside(background, {first.left - 2, first.top - 2, first.right + 2, first.bottom + 2},
                              kNearBlueKey),
              0);
}

// One RGB variant of each of the fourteen groups; Kemro's 84 has ids of its own.
INSTANTIATE_TEST_SUITE_P(OneOfEachGroup, BacklightPictures,
                         ::testing::Values(1, 21, 31, 41, 51, 71, 75, 84, 91, 101, 111, 121, 131, 141));
