// The tracking page's rules without a window: the gauge's length for a raw
// travel, when it is worth a repaint, where its strip hangs, and what a
// click does to the tracked key.
#include "app/track/TrackIds.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/track/rules/TrackClicks.h"
#include "app/track/rules/TrackGauge.h"

#include <gtest/gtest.h>

#include <array>

using namespace trackrules;

TEST(TrackGauge, LengthForARawTravel)
{
    struct Case {
        unsigned raw;
        int type;
        int length;
    };
    const Case cases[] = {
        // A resting key reads up to 8 steps: no gauge.
        {0, 1, 0},
        {8, 1, 0},
        {9, 1, 11},
        {20, 1, 26},
        {35, 1, 45},
        // 36 steps and more are the full travel.
        {36, 1, 52},
        {255, 1, 52},
        {35, 54, 45},
        {0, 0, 0},
        {36, 0, 52},
        {9, 71, 13},
        {36, 94, 60},
        {20, 104, 30},
        {35, 75, 78},
        {36, 78, 90},
        // The later sensors: corrected, then out of 28 steps.
        {9, 121, 19},
        {10, 121, 25},
        {10, 141, 34},
        {13, 131, 38},
        {15, 124, 47},
        {16, 121, 60},
        {16, 144, 80},
        {255, 134, 60},
        {8, 141, 0},
        // The types between families scale as their neighbours.
        {10, 125, 25},
        {36, 120, 52},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GaugeLength(c.raw, c.type), c.length) << "raw " << c.raw << " type " << c.type;
}

TEST(TrackGauge, CorrectionOfTheLaterSensors)
{
    const std::array<unsigned, 8> corrected{9, 12, 13, 16, 18, 21, 22, 25};
    for (unsigned raw = 9; raw <= 16; ++raw)
        EXPECT_EQ(CorrectedTravel(raw), corrected[raw - 9]) << raw;
    EXPECT_EQ(CorrectedTravel(0), 0u);
    EXPECT_EQ(CorrectedTravel(100), 160u);
    // The product keeps its low 16 bits.
    EXPECT_EQ(CorrectedTravel(50000), static_cast<unsigned>(static_cast<std::uint16_t>(80000)));
}

TEST(TrackGauge, MovesOnlyByMoreThanTwoPixels)
{
    EXPECT_FALSE(GaugeMoves(26, 26));
    EXPECT_FALSE(GaugeMoves(26, 28));
    EXPECT_FALSE(GaugeMoves(26, 24));
    EXPECT_TRUE(GaugeMoves(26, 29));
    EXPECT_TRUE(GaugeMoves(26, 23));
    EXPECT_TRUE(GaugeMoves(0, 52));
    EXPECT_TRUE(GaugeMoves(52, 0));
}

TEST(TrackGauge, StripByDeviceType)
{
    struct Case {
        int type;
        GaugeStrip strip;
    };
    const Case cases[] = {
        {1, {329, 64, 12, 52}},   {24, {329, 64, 12, 52}},  {44, {329, 64, 12, 52}},  {51, {329, 64, 12, 52}},
        {71, {177, 68, 12, 60}},  {76, {265, 102, 18, 90}}, {94, {177, 68, 12, 60}},  {101, {177, 68, 12, 60}},
        {122, {177, 68, 12, 60}}, {133, {329, 64, 12, 60}}, {141, {494, 96, 18, 80}}, {144, {494, 96, 18, 80}},
    };
    for (const Case& c : cases) {
        const GaugeStrip s = GaugeStripFor(c.type);
        EXPECT_EQ(s.x, c.strip.x) << c.type;
        EXPECT_EQ(s.y, c.strip.y) << c.type;
        EXPECT_EQ(s.width, c.strip.width) << c.type;
        EXPECT_EQ(s.fullLength, c.strip.fullLength) << c.type;
    }
}

namespace {

using Items = std::array<KeyItem, kTrackPageSlots>;

Items Tullo()
{
    Items items{};
    FillLayout(kTulloTrackLayout, 1, items);
    return items;
}

POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

} // namespace

TEST(TrackClicks, TheFirstItemUnderThePointDecides)
{
    Items items = Tullo();
    EXPECT_EQ(TrackClickAt(items, Centre(FindItem(items, trackids::kCloseBox)->Rect)).command, TrackCommand::Close);
    const TrackClick onKey = TrackClickAt(items, Centre(FindKey(items, 90)->Rect));
    EXPECT_EQ(onKey.command, TrackCommand::Key);
    EXPECT_EQ(onKey.slot, 93);
    // Texts take the click and do nothing with it; so does the background.
    EXPECT_EQ(TrackClickAt(items, Centre(FindItem(items, trackids::kHint)->Rect)).command, TrackCommand::None);
    EXPECT_EQ(TrackClickAt(items, {5, 300}).slot, -1);
    // Right and bottom edges lie outside: between KP+ and KPEnter nothing.
    EXPECT_EQ(TrackClickAt(items, {1120, 349}).slot, -1);
}

TEST(TrackClicks, AClickedKeyTakesTheMarkOnce)
{
    Items items = Tullo();
    int tracked = 30;
    MarkTrackedKey(items, tracked);
    EXPECT_TRUE(FindKey(items, 30)->Selected);
    EXPECT_FALSE(items[0].Selected);

    const int slotOf31 = TrackClickAt(items, Centre(FindKey(items, 31)->Rect)).slot;
    EXPECT_TRUE(ChooseKey(items, slotOf31, tracked));
    EXPECT_EQ(tracked, 31);
    EXPECT_FALSE(FindKey(items, 30)->Selected);
    EXPECT_TRUE(FindKey(items, 31)->Selected);
    EXPECT_FALSE(ChooseKey(items, slotOf31, tracked)) << "the key already tracked";
    EXPECT_EQ(tracked, 31);
}

TEST(TrackClicks, WithoutTheTrackedKeyTheCloseBoxHoldsTheMarkUntilAKeyIsChosen)
{
    Items items = Tullo();
    int tracked = 0; // a type a reset leaves alone
    MarkTrackedKey(items, tracked);
    EXPECT_TRUE(items[0].Selected);
    const int slotOfEsc = TrackClickAt(items, Centre(FindKey(items, 1)->Rect)).slot;
    EXPECT_TRUE(ChooseKey(items, slotOfEsc, tracked));
    EXPECT_EQ(tracked, 1);
    EXPECT_FALSE(items[0].Selected);
    int selected = 0;
    for (const KeyItem& item : items)
        selected += item.Selected ? 1 : 0;
    EXPECT_EQ(selected, 1);
}
