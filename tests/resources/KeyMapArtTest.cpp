#include "app/keyassign/rules/PageSwitching.h"
#include "app/keyassign/rules/ScrollBarGeometry.h"
#include "app/keyassign/rules/VirtualKeyboardLayout.h"
#include "resources/ArtKit.h"
#include "resources/KeyMapArt.h"
#include "resources/ResourceIds.h"
#include "resources/ScrollBarArt.h"
#include "resources/VirtualKeyboardArt.h"
#include "tests/resources/PictureChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

using namespace resart;

namespace {

constexpr int kSizingStrip = 6;

std::vector<RECT> HotRects(const std::vector<KeyMapArtItem>& items)
{
    std::vector<RECT> hot;
    for (const KeyMapArtItem& item : items)
        if (!item.textOnly)
            hot.push_back(item.rect);
    return hot;
}

int DistinctColours(const QImage& image, const QRect& r)
{
    std::set<QRgb> colours;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

std::optional<KeyMapArtItem> ItemWithId(const std::vector<KeyMapArtItem>& items, int id)
{
    for (const KeyMapArtItem& item : items)
        if (item.id == id)
            return item;
    return std::nullopt;
}

} // namespace

// Tullo RGB and its single-colour wired variant (which shares the page-6
// hover and selected pictures), Plenk's compact page, Kemro's two colour
// rows with their own hover pictures, and a type outside the families.
class KeyMapPictures : public ::testing::TestWithParam<int> {};

TEST_P(KeyMapPictures, HoldEveryItemAndChangeOnlyInsideItems)
{
    const int type = GetParam();
    const resids::BitmapIds ids = resids::BitmapIdsFor(type);
    for (int page = 1; page <= 7; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        const auto& faces = ids.keyMap[static_cast<std::size_t>(page - 1)];
        if (faces[0] == 0)
            continue;
        const QImage background = Load(faces[0]);
        const QImage hover = Load(faces[1]);
        const QImage selected = Load(faces[2]);
        // One size for all pages: the window keeps the size of page 1.
        ASSERT_EQ(background.size(), KeyMapCanvasSize());
        ASSERT_EQ(hover.size(), background.size());
        ASSERT_EQ(selected.size(), background.size());
        EXPECT_EQ(background.pixel(0, 0), kBlueKey) << "the corners are transparent";

        const std::vector<KeyMapArtItem> items = KeyMapPageItems(page, type);
        ASSERT_FALSE(items.empty());
        for (const KeyMapArtItem& item : items) {
            EXPECT_TRUE(InsideCanvas(item.rect, background.size())) << "item " << item.id;
            for (const QImage* image : {&background, &hover, &selected})
                ASSERT_EQ(KeyPixelsInside(*image, item.rect, kBlueKey), 0) << "item " << item.id;
        }

        // A shared hover or selected picture may light items of the other
        // types loading it; the window copies only its own rectangles.
        for (const QImage* lit : {&hover, &selected}) {
            std::vector<RECT> allowed = HotRects(KeyMapPictureItems(lit == &hover ? faces[1] : faces[2]));
            EXPECT_EQ(DifferencesOutside(background, *lit, allowed), 0);
        }
        for (const RECT& r : HotRects(items)) {
            EXPECT_TRUE(DiffersInside(background, hover, r)) << "hover look at " << r.left << "," << r.top;
            EXPECT_TRUE(DiffersInside(background, selected, r)) << "selected look at " << r.left << "," << r.top;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Types, KeyMapPictures, ::testing::Values(1, 3, 14, 81, 84, 0));

// The dialog writes the names of pages 5 and 7, the captions of the buttons
// and the list rows itself; only the tiles of pages 4 and 6 carry theirs.
TEST(KeyMapArt, CarryANameOnlyWhereTheDialogDrawsNone)
{
    struct Case {
        int page;
        int deviceType;
        int itemId;
        bool inked;
    };
    const Case cases[] = {
        {4, 1, 401, true},  // multimedia tile
        {6, 1, 600, true},  // keyboard-function tile
        {6, 14, 652, true}, // compact backlight record page
        {5, 1, 502, false}, // mouse entry under its name text
        {7, 1, 701, false}, // power entry under its name text
        {1, 1, 104, false}, // record button under "Record"
        {2, 1, 88, false},  // OK button under "OK"
    };
    for (const Case& c : cases) {
        const int id = resids::BitmapIdsFor(c.deviceType).keyMap[static_cast<std::size_t>(c.page - 1)][0];
        const QImage picture = Load(id);
        const std::optional<KeyMapArtItem> item = ItemWithId(KeyMapPageItems(c.page, c.deviceType), c.itemId);
        ASSERT_TRUE(item) << c.itemId;
        const QRect face = ToQRect(item->rect).adjusted(5, 5, -5, -5);
        EXPECT_EQ(DistinctColours(picture, face) > 1, c.inked) << "item " << c.itemId;
    }
}

// The combination being recorded is an edit the dialog lays over the rows of
// page 1 (380, 139 to 521, 192 at scale 1): the list's frame goes round it.
TEST(KeyMapArt, TheRecordedCombinationSitsInsideItsFrame)
{
    const QImage page1 = Load(resids::BitmapIdsFor(1).keyMap[0][0]);
    const QRgb edge = qRgb(72, 72, 80);
    const std::optional<KeyMapArtItem> row = ItemWithId(KeyMapPageItems(1, 1), 141);
    ASSERT_TRUE(row);
    const int left = row->rect.left - 1;
    int leftEdge = 0;
    for (int y = 139; y < 192; ++y)
        leftEdge += page1.pixel(left, y) == edge ? 1 : 0;
    EXPECT_EQ(leftEdge, 192 - 139);
    int bottomEdge = 0;
    for (int x = 380; x < 521; ++x)
        bottomEdge += page1.pixel(x, 192) == edge ? 1 : 0;
    EXPECT_EQ(bottomEdge, 521 - 380);
}

TEST(KeyMapArt, PageSixFollowsTheModel)
{
    const auto page6 = [](int type) { return resids::BitmapIdsFor(type).keyMap[5][0]; };
    const std::vector<KeyMapArtItem> rgb = KeyMapPageItems(6, 1);
    const std::optional<KeyMapArtItem> bluetooth = ItemWithId(rgb, 630);
    ASSERT_TRUE(bluetooth);

    // The wired single-colour variant leaves the Bluetooth band empty.
    const QRect band = ToQRect(bluetooth->rect);
    EXPECT_GT(DistinctColours(Load(page6(1)), band), 1);
    EXPECT_EQ(DistinctColours(Load(page6(3)), band), 1);

    // Kemro's variants 1 and 4 name entry 643 differently (colour rows C and B).
    const std::optional<KeyMapArtItem> kemro = ItemWithId(KeyMapPageItems(6, 81), 643);
    ASSERT_TRUE(kemro);
    EXPECT_TRUE(DiffersInside(Load(page6(81)), Load(page6(84)), kemro->rect));
}

TEST(ScrollBarSkin, IsCutIntoTheCellsTheBarUses)
{
    const QImage skin = Load(138);
    const int cell = skin.width() / 9;
    // The bar takes its thickness from the skin: it must be the one the
    // dialog lays its bars out with.
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(PresetBarPlace(page, 1.0f).width, cell);
        EXPECT_EQ(StepBarPlace(page, 1.0f).width, cell);
    }
    ASSERT_EQ(skin.size(), QSize(9 * cell, 3 * cell));

    // Thumb middle and track are tiled along the bar, so every line of them
    // across the bar is the same.
    for (bool horizontal : {false, true})
        for (int row = 0; row < 3; ++row) {
            const auto lineAt = [&](const RECT& c, int along) {
                std::vector<QRgb> line;
                for (int across = 0; across < cell; ++across)
                    line.push_back(horizontal ? skin.pixel(c.left + along, c.top + across)
                                              : skin.pixel(c.left + across, c.top + along));
                return line;
            };
            const RECT thumb = ScrollSkinCell(kPartThumb, row, cell, horizontal);
            for (int along = 4; along < cell - 3; ++along)
                EXPECT_EQ(lineAt(thumb, along), lineAt(thumb, 3)) << horizontal << " row " << row << " at " << along;
            const RECT track = ScrollSkinCell(kPartPageUp, 0, cell, horizontal);
            for (int along = 1; along < cell; ++along)
                EXPECT_EQ(lineAt(track, along), lineAt(track, 0)) << horizontal << " track at " << along;
            const RECT up = ScrollSkinCell(kPartLineUp, row, cell, horizontal);
            EXPECT_GT(DistinctColours(skin, ToQRect(up)), 2) << "an arrow is drawn";
        }
}

TEST(VirtualKeyboardPictures, HoldEveryKeyAndChangeOnlyInsideItems)
{
    const resids::BitmapIds ids = resids::BitmapIdsFor(0);
    const QImage background = Load(ids.virtualKeyboard[0]);
    const QImage hover = Load(ids.virtualKeyboard[1]);
    const QImage selected = Load(ids.virtualKeyboard[2]);
    ASSERT_EQ(background.size(), VirtualKeyboardCanvasSize());
    ASSERT_EQ(hover.size(), background.size());
    ASSERT_EQ(selected.size(), background.size());
    // The close box and the edit below the keys.
    EXPECT_GE(background.width(), 916 + kSizingStrip);
    EXPECT_GE(background.height(), 339 + kSizingStrip);

    const auto items = std::make_unique<VirtualItems>();
    FillVirtualKeyboard(*items);
    std::vector<RECT> hot;
    int keys = 0;
    for (const KeyItem& item : *items) {
        if (item.Id <= 0 || item.TextOnly)
            continue;
        hot.push_back(item.Rect);
        keys += IsVirtualKeyId(item.Id) ? 1 : 0;
        EXPECT_TRUE(InsideCanvas(item.Rect, background.size())) << item.Id;
        for (const QImage* image : {&background, &hover, &selected})
            EXPECT_EQ(KeyPixelsInside(*image, item.Rect, kBlueKey), 0) << item.Id;
        // A key's cap carries its label.
        if (IsVirtualKeyId(item.Id)) {
            EXPECT_GT(DistinctColours(background, ToQRect(item.Rect).adjusted(8, 8, -8, -8)), 1) << item.Id;
        }
        EXPECT_TRUE(DiffersInside(background, hover, item.Rect)) << item.Id;
        EXPECT_TRUE(DiffersInside(background, selected, item.Rect)) << item.Id;
    }
    EXPECT_EQ(keys, 114);
    EXPECT_EQ(DifferencesOutside(background, hover, hot), 0);
    EXPECT_EQ(DifferencesOutside(background, selected, hot), 0);
}
