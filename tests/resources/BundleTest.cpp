#include "app/mainwindow/layouts/MainLayouts.h"
#include "platform/gui/ResourceBundle.h"
#include "resources/ArtKit.h"
#include "resources/BundleArt.h"
#include "resources/MainArt.h"
#include "resources/ProgressArt.h"
#include "resources/ResourceIds.h"
#include "tests/resources/PictureChecks.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace resart;

namespace {

bool EveryUserHasItemAt(int id, const RECT& r)
{
    for (int type : resids::FamilyDeviceTypes()) {
        const auto main = resids::BitmapIdsFor(type).main;
        if (std::find(main.begin(), main.end(), id) == main.end())
            continue;
        const std::vector<ArtItem> items = MainItemsOf(type);
        if (std::none_of(items.begin(), items.end(), [&](const ArtItem& item) { return !item.textOnly && item.rect == r; }))
            return false;
    }
    return true;
}

} // namespace

// The bundle the build draws beside the program, read back through the
// loader the program uses.
TEST(Bundle, HoldsEveryPictureOfEveryDeviceTypeAndNothingElse)
{
    const char* folder = std::getenv("KESH_BUNDLE_DIR");
    ASSERT_NE(folder, nullptr) << "KESH_BUNDLE_DIR names the built bundle";
    ResourceBundle bundle;
    ASSERT_TRUE(bundle.Open(QString::fromLocal8Bit(folder).toStdWString()));

    std::vector<int> types = resids::FamilyDeviceTypes();
    types.push_back(0);
    for (int type : types)
        for (int id : resids::RequiredBitmapIds(type))
            EXPECT_TRUE(bundle.Has(static_cast<UINT>(id))) << "DeviceType " << type << ", id " << id;

    const QFileInfoList files = QDir(QString::fromStdWString(bundle.Folder())).entryInfoList(QDir::Files);
    EXPECT_EQ(static_cast<std::size_t>(files.size()), resids::AllBitmapIds().size());
    qint64 bytes = 0;
    for (const QFileInfo& file : files) {
        bytes += file.size();
        EXPECT_FALSE(bundle.LoadBitmap(file.baseName().toUInt()).IsNull()) << file.fileName().toStdString();
    }
    EXPECT_LT(bytes, 6 * 1024 * 1024) << "the bundle has grown to " << bytes << " bytes";
}

// Spot checks across the canvases, the shared pictures and the larger art.
class MainPictures : public ::testing::TestWithParam<int> {};

TEST_P(MainPictures, FitTheLayoutAndChangeOnlyInsideItems)
{
    const int type = GetParam();
    const resids::BitmapIds ids = resids::BitmapIdsFor(type);
    const QImage background = Load(ids.main[0]);
    const QImage hover = Load(ids.main[1]);
    const QImage selected = Load(ids.main[2]);
    ASSERT_FALSE(background.isNull());
    ASSERT_EQ(hover.size(), background.size());
    ASSERT_EQ(selected.size(), background.size());

    const std::vector<ArtItem> items = MainItemsOf(type);
    ASSERT_FALSE(items.empty());
    std::vector<RECT> hot;
    std::vector<RECT> all{InfoPanelRect(MainLayoutFor(type)->infoPanel, 1.0f)};
    for (const ArtItem& item : items) {
        all.push_back(item.rect);
        if (!item.textOnly)
            hot.push_back(item.rect);
    }

    // Every item and the info panel clear of the 6-pixel sizing strips, and
    // no more than the rounding to 4 beyond that.
    int right = 0;
    int bottom = 0;
    for (const RECT& r : all) {
        right = std::max<int>(right, r.right);
        bottom = std::max<int>(bottom, r.bottom);
    }
    EXPECT_LE(right + 6, background.width());
    EXPECT_LE(bottom + 6, background.height());
    EXPECT_EQ(background.size(), MainCanvasSize(type));
    EXPECT_EQ(background.width() % 4, 0);
    EXPECT_EQ(background.height() % 4, 0);

    for (const QImage* image : {&background, &hover, &selected})
        for (const RECT& r : all)
            ASSERT_EQ(KeyPixelsInside(*image, r, kBlueKey), 0) << r.left << "," << r.top;
    EXPECT_EQ(background.pixel(0, 0), kBlueKey) << "the corners are transparent";

    EXPECT_EQ(DifferencesOutside(background, hover, hot), 0);
    EXPECT_EQ(DifferencesOutside(background, selected, hot), 0);
    // Each item shows its look, except where another variant sharing the
    // copy has no item (one picture cannot light up for one and not the other).
    for (const RECT& r : hot) {
        EXPECT_EQ(DiffersInside(background, hover, r), EveryUserHasItemAt(ids.main[1], r))
            << "hover look at " << r.left << "," << r.top;
        EXPECT_EQ(DiffersInside(background, selected, r), EveryUserHasItemAt(ids.main[2], r))
            << "selected look at " << r.left << "," << r.top;
    }
}

// Tullo RGB and (S), Ravo (S) sharing its hover picture, Plenk's one picture
// for four variants, Mipo, Ublo's odd one, Xuno and Nerva's larger art, the
// compact canvases of Kemro and Drusk.
INSTANTIATE_TEST_SUITE_P(Families, MainPictures, ::testing::Values(1, 3, 6, 12, 31, 57, 76, 84, 114, 142));

TEST(Bundle, ProgressPicturesHoldTheItemsAndTheBar)
{
    const QImage background = Load(139);
    const QImage hover = Load(140);
    const QImage bar = Load(141);
    ASSERT_EQ(hover.size(), background.size());
    ASSERT_EQ(bar.size(), background.size());
    EXPECT_GE(background.width(), kProgressBar.right + 6);
    EXPECT_GE(background.height(), 235 + 6);

    std::vector<RECT> hot;
    for (const ProgressItemRow& item : kProgressItemRows) {
        EXPECT_LE(item.rect.right + 6, background.width());
        for (const QImage* image : {&background, &hover, &bar})
            EXPECT_EQ(KeyPixelsInside(*image, item.rect, kBlueKey), 0);
        if (!item.textOnly)
            hot.push_back(item.rect);
    }
    EXPECT_EQ(DifferencesOutside(background, hover, hot), 0);
    for (const RECT& r : hot)
        EXPECT_TRUE(DiffersInside(background, hover, r));

    // The bar fills its whole strip, and only that strip.
    EXPECT_EQ(DifferencesOutside(background, bar, {kProgressBar}), 0);
    for (int x = kProgressBar.left; x < kProgressBar.right; x += 13)
        for (int y : {150, 163, 176})
            EXPECT_NE(bar.pixel(x, y), background.pixel(x, y)) << x << "," << y;
}

TEST(Bundle, StandInPicturesCarryTheirWindowsColourKey)
{
    struct Case {
        int id;
        QRgb key;
        QSize size; // empty: the family's main-window canvas of DeviceType 1
    };
    const Case cases[] = {
        {128, kBlueKey, {364, 244}},     // firmware
    };
    for (const Case& c : cases) {
        const QImage image = Load(c.id);
        EXPECT_EQ(image.size(), c.size.isEmpty() ? MainCanvasSize(1) : c.size) << c.id;
        EXPECT_EQ(image.pixel(0, 0), c.key) << c.id;
        EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), c.key) << c.id;
    }
}
