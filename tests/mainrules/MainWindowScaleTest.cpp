#include "app/mainwindow/rules/MainWindowScale.h"

#include <gtest/gtest.h>

using namespace mainrules;

namespace {

struct ScaleCase {
    int deviceType;
    int screenHeight;
    float scale;
    float dialogScale;
};

TEST(MainWindowScale, PerScreenHeight)
{
    const ScaleCase cases[] = {
        {1, 768, 768.0f / 1080.0f, 768.0f / 1080.0f}, // shrinks continuously, not rounded
        {1, 1080, 1.0f, 1.0f},
        {1, 1200, 1.5f, 1.5f},
        {1, 1440, 1.5f, 1.5f},
        {1, 1600, 1.5f, 1.5f}, // 1.481 rounds up to the half step
        {1, 1620, 1.5f, 1.5f},
        {1, 2160, 2.0f, 2.0f},
        {1, 2400, 2.5f, 2.5f},
        {1, 4860, 4.5f, 4.5f},
        {1, 5400, 5.0f, 5.0f},
        {1, 6000, 6000.0f / 1080.0f, 6000.0f / 1080.0f}, // above 5 kept as it is
        {1, 500, 0.5f, 0.5f},                            // 0.463 is raised
        {1, 0, 0.5f, 0.5f},
        {74, 1440, 1.5f, 1.5f},  // last Yelk: not large art
        {79, 1440, 1.5f, 1.5f},  // between Xuno and Kemro
        {75, 1440, 1.0f, 1.5f},  // Xuno
        {78, 1080, 0.75f, 1.125f},
        {141, 600, 0.5f, 0.75f}, // Nerva: floor with its own dialog scale
        {144, 2160, 1.5f, 2.25f},
        {143, 3000, 3000.0f / 1440.0f, 1.5f * (3000.0f / 1440.0f)}, // no steps for large art
    };
    for (const auto& c : cases) {
        const ScaleFactors f = MainScaleFor(c.deviceType, c.screenHeight);
        EXPECT_FLOAT_EQ(f.Scale, c.scale) << c.deviceType << " @ " << c.screenHeight;
        EXPECT_FLOAT_EQ(f.DialogScale, c.dialogScale) << c.deviceType << " @ " << c.screenHeight;
    }
    EXPECT_NEAR(MainScaleFor(1, 768).Scale, 0.7111f, 1e-4f);
}

struct PanelCase {
    RECT constants;
    int font;
    float scale;
    RECT rect;
    int fontIndex;
};

TEST(MainWindowScale, InfoPanelPlacement)
{
    const PanelCase cases[] = {
        {{27, 506, 1250, 653}, 13, 1.0f, {27, 507, 1250, 654}, 13},
        {{27, 506, 1250, 653}, 13, 1.5f, {40, 760, 1875, 980}, 19},
        {{47, 506, 1000, 653}, 13, 0.5f, {23, 254, 500, 327}, 6},
        {{47, 506, 1003, 653}, 13, 1.5f, {70, 760, 1504, 980}, 19},
        {{41, 759, 1875, 980}, 19, 1.0f, {41, 760, 1875, 981}, 19},
        {{41, 759, 1875, 980}, 19, 0.5f, {20, 380, 937, 491}, 9},
        {{27, 506, 1250, 653}, 13, 4.0f, {108, 2025, 5000, 2613}, kLargestFontIndex},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InfoPanelRect(c.constants, c.scale), c.rect) << c.scale;
        EXPECT_EQ(InfoPanelFontIndex(c.font, c.scale), c.fontIndex) << c.scale;
    }
    // Width and height as the panel is moved: 1223 x 147 at scale 1, 1835 x 220 at 1.5.
    const RECT one = InfoPanelRect({27, 506, 1250, 653}, 1.0f);
    EXPECT_EQ(one.Width(), 1223);
    EXPECT_EQ(one.Height(), 147);
    const RECT big = InfoPanelRect({27, 506, 1250, 653}, 1.5f);
    EXPECT_EQ(big.Width(), 1835);
    EXPECT_EQ(big.Height(), 220);
}

} // namespace
