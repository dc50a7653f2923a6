// The firmware update dialog's three pictures: every item and field inside
// the canvas, buttons lit only inside themselves, and the progress strip
// filled in the selected picture and nowhere else.
#include "app/firmware/FirmwareIds.h"
#include "app/firmware/layouts/FirmwareLayout.h"
#include "resources/ArtKit.h"
#include "resources/FirmwareArt.h"
#include "resources/ResourceIds.h"
#include "tests/resources/PictureChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace resart;

TEST(FirmwarePictures, HoldEveryItemAndLightOnlyInsideButtonsAndTheBar)
{
    const resids::BitmapIds ids = resids::BitmapIdsFor(1);
    ASSERT_EQ(ids.firmware, resids::BitmapIdsFor(144).firmware) << "one dialog for every type";
    const QImage background = Load(ids.firmware[0]);
    const QImage hover = Load(ids.firmware[1]);
    const QImage selected = Load(ids.firmware[2]);
    const QSize canvas = FirmwareCanvasSize();
    for (const QImage* image : {&background, &hover, &selected})
        ASSERT_EQ(image->size(), canvas);
    EXPECT_EQ(background.pixel(0, 0), kBlueKey) << "the corners are transparent";

    std::array<KeyItem, kFirmwareSlots> items{};
    FillLayout(kFirmwareLayout, 1, items);
    std::vector<RECT> buttons;
    for (const KeyItem& item : items) {
        ASSERT_GT(item.Id, 0);
        EXPECT_TRUE(InsideCanvas(item.Rect, canvas)) << item.Id;
        EXPECT_EQ(KeyPixelsInside(background, item.Rect, kBlueKey), 0) << item.Id;
        if (item.TextOnly)
            continue;
        buttons.push_back(item.Rect);
        EXPECT_TRUE(DiffersInside(background, hover, item.Rect)) << item.Id << " has no hover look";
    }
    EXPECT_EQ(DifferencesOutside(background, hover, buttons), 0);
    for (const RECT& field : {kVersionFieldRect, kPathFieldRect, kFirmwareBarRect})
        EXPECT_EQ(KeyPixelsInside(background, field, kBlueKey), 0);

    EXPECT_EQ(DifferencesOutside(background, selected, {kFirmwareBarRect}), 0);
    // The whole strip is bar: a copy of any width shows bar to its end.
    for (int x = kFirmwareBarRect.left; x < kFirmwareBarRect.right; x += 29)
        EXPECT_NE(selected.pixel(x, 161), background.pixel(x, 161)) << x;
}
