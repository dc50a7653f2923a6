// The multi-key selection's pictures as the bundle holds them, one variant
// of each group: the canvas of the group, every item on it, and a lit copy
// that differs only where the dialog copies from it (and, where the
// backlight settings dialog lights its buttons from the same picture, there).
#include "app/backlight/layouts/MultiSelectLayouts.h"
#include "resources/ArtKit.h"
#include "resources/MultiSelectArt.h"
#include "resources/ResourceIds.h"
#include "tests/resources/PictureChecks.h"

#include <gtest/gtest.h>

#include <vector>

using namespace resart;

class MultiSelectPictures : public ::testing::TestWithParam<int> {};

TEST_P(MultiSelectPictures, HoldEveryItemAndLightOnlyWhereCopied)
{
    const int type = GetParam();
    const resids::BitmapIds ids = resids::BitmapIdsFor(type);
    const QImage background = Load(ids.multiSelect[0]);
    const QImage lit = Load(ids.multiSelect[1]);
    ASSERT_NO_FATAL_FAILURE(ExpectCanvasPair(background, lit, MultiSelectCanvasSize(type), kNearBlueKey));

    std::vector<RECT> hot = SharedBacklightButtons(type);
    for (const RECT& button : hot)
        EXPECT_TRUE(DiffersInside(background, lit, button)) << "a backlight button without its lit look";
    const std::vector<RECT> items = CheckArtItems(background, lit, MultiSelectItems(type), kNearBlueKey);
    hot.insert(hot.end(), items.begin(), items.end());
    EXPECT_EQ(DifferencesOutside(background, lit, hot), 0);
}

// Every group; Mipo keeps a lit copy of its own, the others share theirs.
INSTANTIATE_TEST_SUITE_P(OneOfEachGroup, MultiSelectPictures,
                         ::testing::Values(1, 21, 31, 41, 51, 71, 75, 84, 91, 101, 114, 121, 131, 141));

TEST(MultiSelectPicturesShared, OnlyMipoHasALitCopyOfItsOwn)
{
    for (int type : resids::FamilyDeviceTypes()) {
        if (!backlight::MultiSelectLayoutFor(type))
            continue;
        const bool own = type >= 31 && type <= 34;
        EXPECT_EQ(SharedBacklightButtons(type).empty(), own) << type;
    }
}
