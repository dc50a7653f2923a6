// Which layout a DeviceType runs, and where its InfoPanel goes.
#include "app/mainwindow/MainWindowIds.h"
#include "app/mainwindow/layouts/MainLayouts.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

// One DeviceType and the layout MainLayoutFor must return for it; null means none.
struct ChoiceCase {
    int deviceType;
    const MainLayoutSpec* layout;
};

// The cases hit both ends of each family's contiguous range. Everything below 5, including
// INT_MIN, gets Tullo, and 145 and above gets no layout.
TEST(MainLayoutFor, BoundsTakeTheNextFamilyUp)
{
    const ChoiceCase cases[] = {
        {INT_MIN, &kTulloLayout}, {-1, &kTulloLayout}, {0, &kTulloLayout}, {1, &kTulloLayout},
        {4, &kTulloLayout}, {5, &kRavoLayout}, {8, &kRavoLayout}, {9, &kPlenkLayout},
        {10, &kPlenkLayout}, {14, &kPlenkLayout}, {15, &kQuorLayout}, {24, &kQuorLayout},
        {25, &kMipoLayout}, {34, &kMipoLayout}, {35, &kWemiLayout}, {44, &kWemiLayout},
        {45, &kVaskLayout}, {54, &kVaskLayout}, {55, &kUbloLayout}, {58, &kUbloLayout},
        {59, &kLuskLayout}, {64, &kLuskLayout}, {65, &kYelkLayout}, {74, &kYelkLayout},
        {75, &kXunoLayout}, {78, &kXunoLayout}, {79, &kKemroLayout}, {84, &kKemroLayout},
        {85, &kJarvLayout}, {94, &kJarvLayout}, {95, &kHoskLayout}, {98, &kHoskLayout},
        {99, &kGlentLayout}, {104, &kGlentLayout}, {105, &kFyroLayout}, {108, &kFyroLayout},
        {109, &kDruskLayout}, {114, &kDruskLayout}, {115, &kOskaLayout}, {124, &kOskaLayout},
        {125, &kPrillLayout}, {134, &kPrillLayout}, {135, &kNervaLayout}, {144, &kNervaLayout},
        {145, nullptr}, {INT_MAX, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainLayoutFor(c.deviceType), c.layout) << c.deviceType;
}

TEST(MainLayoutFor, ZeroFillsTulloInItsRgbForm)
{
    MainItems items;
    // DeviceType 0 fills 108 keys, and the backlight button is present, so it is not an S form.
    EXPECT_EQ(FillMainLayout(*MainLayoutFor(0), 0, items), 108);
    EXPECT_NE(FindItem(items, mainids::kBacklightButton), nullptr);
}

struct PanelCase {
    const MainLayoutSpec* layout;
    float scale;
    RECT rect;
    int font;
};

TEST(InfoPanel, PlacementAndFontAtTheDocumentedScales)
{
    const PanelCase cases[] = {
        {&kTulloLayout, 1.0f, {27, 507, 1250, 654}, 13},
        {&kTulloLayout, 1.5f, {40, 760, 1875, 980}, 19},
        {&kRavoLayout, 1.0f, {27, 507, 1250, 654}, 13},
        {&kPlenkLayout, 1.0f, {27, 507, 1250, 655}, 13},
        {&kQuorLayout, 1.0f, {27, 507, 1250, 653}, 13},
        {&kQuorLayout, 1.5f, {40, 760, 1875, 979}, 19},
        {&kMipoLayout, 1.0f, {27, 567, 1252, 655}, 13},
        {&kMipoLayout, 1.5f, {40, 850, 1878, 982}, 19},
        {&kWemiLayout, 1.0f, {27, 531, 1250, 656}, 13},
        {&kWemiLayout, 1.5f, {40, 796, 1875, 983}, 19},
        {&kWemiLayout, 0.5f, {13, 266, 625, 328}, 6},
        {&kVaskLayout, 0.5f, {13, 254, 625, 327}, 6},
        {&kVaskLayout, 2.0f, {54, 1013, 2500, 1307}, 26},
        {&kVaskLayout, 768.0f / 1080.0f, {19, 360, 888, 465}, 9},
        {&kUbloLayout, 2.5f, {67, 1266, 3125, 1633}, 32},
        {&kLuskLayout, 1.5f, {40, 760, 1875, 982}, 19},
        {&kLuskLayout, 2.0f, {54, 1013, 2500, 1309}, 26},
        {&kLuskLayout, 768.0f / 1080.0f, {19, 360, 888, 466}, 9},
        {&kPrillLayout, 1.0f, {27, 531, 1250, 656}, 13},
        {&kPrillLayout, 2.0f, {54, 1061, 2500, 1311}, 26},
        {&kNervaLayout, 0.5f, {20, 380, 937, 491}, 9},
        {&kNervaLayout, 768.0f / 1440.0f, {21, 405, 1000, 523}, 10},
        {&kNervaLayout, 0.75f, {30, 570, 1406, 736}, 14},
        {&kNervaLayout, 1.0f, {41, 760, 1875, 981}, 19},
        {&kNervaLayout, 1.5f, {61, 1139, 2812, 1471}, 28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        // The library versions of the scaling that the compact test recomputes by hand: each edge
        // truncated, with the one-pixel offset on top and bottom.
        const RECT panel = InfoPanelRect(c.layout->infoPanel, c.scale);
        EXPECT_EQ(panel, c.rect);
        EXPECT_EQ(InfoPanelFontIndex(c.layout->layout.fontSize, c.scale), c.font);
    }
    // Width and height as the window moves it: Tullo at 1.5 is 1835 x 220.
    const RECT tullo = InfoPanelRect(kTulloLayout.infoPanel, 1.5f);
    // 1875 - 40 = 1835 and 980 - 760 = 220.
    EXPECT_EQ(tullo.Width(), 1835);
    EXPECT_EQ(tullo.Height(), 220);
}

TEST(InfoPanel, FontIndexStaysInsideTheFontTable)
{
    // The index is the truncated product clamped to 0..49. 13 × 3.7 = 48.1 gives 48, while 13 ×
    // 3.85 = 50.05 and 19 × 2.7 = 51.3 both clamp to 49.
    EXPECT_EQ(InfoPanelFontIndex(13, 3.7f), 48);
    EXPECT_EQ(InfoPanelFontIndex(13, 3.85f), 49);
    EXPECT_EQ(InfoPanelFontIndex(13, 4.0f), 49);
    EXPECT_EQ(InfoPanelFontIndex(19, 2.7f), 49);
    EXPECT_EQ(InfoPanelFontIndex(19, 1e30f), 49);
    EXPECT_EQ(InfoPanelFontIndex(13, std::numeric_limits<float>::infinity()), 49);
    // NaN, negative and zero scales all give the lowest index.
    EXPECT_EQ(InfoPanelFontIndex(13, std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(InfoPanelFontIndex(13, -1.0f), 0);
    EXPECT_EQ(InfoPanelFontIndex(13, 0.0f), 0);
}

TEST(InfoPanel, AbsurdScalesGiveADefinedRectangle)
{
    // The product overflows int, so only the ordering of the edges is checked.
    const RECT huge = InfoPanelRect(kTulloLayout.infoPanel, 1e30f);
    EXPECT_LE(huge.left, huge.right);
    EXPECT_LE(huge.top, huge.bottom);
    // NaN gives zero edges plus the one-pixel offset on top and bottom.
    EXPECT_EQ(InfoPanelRect(kTulloLayout.infoPanel, std::numeric_limits<float>::quiet_NaN()),
              (RECT{0, 1, 0, 1}));
}

} // namespace
