// The key travel tracking page's eleven layouts: which DeviceType takes
// which, what every member fills, and the rectangles the families' pictures
// differ in.
#include "app/data/FactoryDefaults.h"
#include "app/track/TrackIds.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/trigger/layouts/TriggerLayout.h"
#include "tests/support/LayoutChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace trackids;
using namespace layoutcheck;
using Items = std::array<KeyItem, kTrackPageSlots>;

// One row per family of keyboards: where its track page layout starts, how many keys it fills, and
// the frame items every variant of the family shares.
struct Family {
    const char* name;
    int first; // the family's first DeviceType
    const LayoutSpec* layout;
    // The count FillLayout returns; key n then sits at slot n + 2, or one further on past key 89
    // where holeAfter89 is set.
    int keys;
    RECT close;
    RECT title;
    // Font sizes of the title and hint items; the two largest pictures use bigger ones.
    int titleFont;
    RECT hint;
    int hintFont;
    bool holeAfter89; // keys 90 and up one slot further on
};

// Frame rectangles shared by the families drawn on the wider picture (Large) and the narrower one
// (Small); Xuno and Nerva spell out their own.
constexpr RECT kLargeClose{1218, 12, 1238, 37}, kLargeTitle{500, 13, 752, 45}, kLargeHint{420, 63, 900, 95};
constexpr RECT kSmallClose{818, 12, 838, 32}, kSmallTitle{305, 13, 535, 45}, kSmallHint{280, 63, 750, 95};

// Kept in ascending order of first, as ExpectChoiceByFamily needs. Each family covers first to
// first + 3; for example, DeviceType 23 is Quor and 30 is no one's.
const Family kFamilies[] = {
    {"Tullo", 1, &kTulloTrackLayout, 108, kLargeClose, kLargeTitle, 15, kLargeHint, 13, true},
    {"Quor", 21, &kQuorTrackLayout, 104, kLargeClose, kLargeTitle, 15, kLargeHint, 13, false},
    {"Wemi", 41, &kWemiTrackLayout, 99, kLargeClose, kLargeTitle, 15, kLargeHint, 13, false},
    {"Vask", 51, &kVaskTrackLayout, 87, kLargeClose, kLargeTitle, 15, kLargeHint, 13, false},
    {"Yelk", 71, &kYelkTrackLayout, 84, kSmallClose, kSmallTitle, 15, kSmallHint, 13, false},
    {"Xuno", 75, &kXunoTrackLayout, 84, {1227, 18, 1257, 48}, {457, 19, 802, 67}, 22, {420, 94, 1125, 142}, 19, false},
    {"Jarv", 91, &kJarvTrackLayout, 82, kSmallClose, kSmallTitle, 15, kSmallHint, 13, false},
    {"Glent", 101, &kGlentTrackLayout, 68, kSmallClose, kSmallTitle, 15, kSmallHint, 13, false},
    {"Oska", 121, &kOskaTrackLayout, 85, kSmallClose, kSmallTitle, 15, kSmallHint, 13, false},
    {"Prill", 131, &kPrillTrackLayout, 100, kLargeClose, kLargeTitle, 15, kLargeHint, 13, false},
    {"Nerva", 141, &kNervaTrackLayout, 108, {1827, 18, 1857, 56}, {765, 20, 1110, 68}, 25, {630, 95, 1350, 143}, 19,
     true},
};

// Falls back to the first family when no row starts at first. The cases below name only firsts
// that are in the table.
const Family& FamilyStarting(int first)
{
    for (const Family& f : kFamilies)
        if (f.first == first)
            return f;
    return kFamilies[0];
}

} // namespace

// Walks DeviceTypes -3 to 150. For example, -2 takes Tullo's layout because it lies below the
// lowest family, and 60 takes none.
TEST(TrackLayoutChoice, EachFamilyTakesItsOwnAndTheGapsNone)
{
    ExpectChoiceByFamily(kFamilies, TrackLayoutFor);
    // The Track button is on every rapid trigger page and only there.
    for (int type = -3; type <= 150; ++type)
        EXPECT_EQ(TrackLayoutFor(type) != nullptr, TriggerLayoutFor(type) != nullptr) << type;
}

TEST(TrackLayouts, EveryMemberFillsFrameThenKeysInOrder)
{
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        int keys = 0;
        // Fills with the family's first DeviceType; the next test shows the other three fill the
        // same.
        const Items items = Filled<kTrackPageSlots>(*f.layout, f.first, &keys);
        EXPECT_EQ(keys, f.keys);

        // Slots 0 to 2 are always the close box, the title and the hint, in that order, before any
        // key.
        EXPECT_EQ(items[0].Id, kCloseBox);
        EXPECT_EQ(items[0].Rect, f.close);
        EXPECT_FALSE(items[0].TextOnly);
        // The close box carries no English label, only a tip.
        EXPECT_EQ(items[0].Label.at("en-US"), L"");
        EXPECT_EQ(items[0].FontSize, 13);
        EXPECT_EQ(items[1].Id, kTitle);
        EXPECT_EQ(items[1].Rect, f.title);
        EXPECT_TRUE(items[1].TextOnly);
        EXPECT_EQ(items[1].FontSize, f.titleFont);
        EXPECT_EQ(items[1].Format, DT_CENTER);
        EXPECT_EQ(items[1].Label.at("zh-CN"), W("实时跟踪按键行程"));
        EXPECT_EQ(items[1].Label.at("en-US"), L"Real-time to track travel of key");
        EXPECT_EQ(items[2].Id, kHint);
        EXPECT_EQ(items[2].Rect, f.hint);
        EXPECT_TRUE(items[2].TextOnly);
        EXPECT_EQ(items[2].FontSize, f.hintFont);
        EXPECT_EQ(items[2].Format, 0u);
        EXPECT_EQ(items[2].Label.at("zh-CN"), W("请选定需要跟踪观察的按键"));
        EXPECT_EQ(items[2].Label.at("en-US"), L"Please selected the key that needs to be tracked and observed");
        for (std::size_t slot = 0; slot < 3; ++slot)
            EXPECT_EQ(items[slot].Tip.at("zh-CN"), L"tip");

        // Key n at slot n + 2; Tullo and Nerva leave slot 92 empty.
        for (int n = 1; n <= f.keys; ++n) {
            // For Tullo, key 89 lands in slot 91 and key 90 in slot 93, skipping slot 92. Families
            // without the hole put key 90 in slot 92.
            const std::size_t slot = static_cast<std::size_t>(n + 2 + (f.holeAfter89 && n >= 90 ? 1 : 0));
            const KeyItem& key = items[slot];
            EXPECT_EQ(key.Id, KeyItemId(n)) << n;
            EXPECT_EQ(key.KeyNumber, n);
            EXPECT_FALSE(key.TextOnly);
            EXPECT_FALSE(key.Label.at("zh-CN").empty()) << n;
            EXPECT_EQ(key.Label.at("zh-CN"), key.Label.at("en-US"));
            EXPECT_FALSE(key.Tip.at("zh-CN").empty()) << n;
        }
        if (f.holeAfter89) {
            EXPECT_EQ(items[92].Id, -1);
        }
        // The first slot past the last key; for Tullo that is 3 + 108 + 1 = 112, and for Quor 3 +
        // 104 = 107. Every slot from there on must stay unused.
        const std::size_t used = static_cast<std::size_t>(3 + f.keys + (f.holeAfter89 ? 1 : 0));
        for (std::size_t slot = used; slot < items.size(); ++slot)
            EXPECT_EQ(items[slot].Id, -1) << slot;

        // Text items are counted too, so no key may lie under the title or hint.
        ExpectNoneOverlap(LiveRects(items));
    }
}

TEST(TrackLayouts, TheVariantsOfAFamilyGetTheSameItems)
{
    for (const Family& f : kFamilies) {
        const Items first = Filled<kTrackPageSlots>(*f.layout, f.first);
        // Variants 1 to 3 are the other three DeviceTypes of the family. Slot by slot, they must
        // match the fill at first.
        for (int variant = 1; variant < 4; ++variant) {
            SCOPED_TRACE(testing::Message() << f.name << " variant " << variant);
            ExpectSameItems(Filled<kTrackPageSlots>(*f.layout, f.first + variant), first);
        }
    }
}

// The page opens on the key a factory reset tracks: "W" in every family.
TEST(TrackLayouts, TheFactoryTrackedKeyIsW)
{
    for (const Family& f : kFamilies) {
        // The factory defaults are looked up by the family's first DeviceType. TrackedKey is a key
        // number, which FindKey maps back to an item of the filled page.
        const TriggerDefaults* defaults = FactoryTriggerDefaults(f.first);
        ASSERT_NE(defaults, nullptr) << f.name;
        Items items = Filled<kTrackPageSlots>(*f.layout, f.first);
        const KeyItem* key = FindKey(items, defaults->TrackedKey);
        ASSERT_NE(key, nullptr) << f.name;
        EXPECT_EQ(key->Label.at("en-US"), L"W") << f.name;
    }
}

// The keys each picture places apart from its rows' pattern.
TEST(TrackLayouts, KeysOutsideTheirRowsPattern)
{
    struct Case {
        int first;
        int key;
        RECT rect;
    };
    // Each case is a family's first DeviceType, a key number and the rectangle that key must have.
    // The keys are those whose size or place breaks the regular spacing of their row, such as the
    // tall keys 99 and 108 in Tullo.
    const Case cases[] = {
        {1, 1, {125, 153, 170, 198}},        {1, 99, {1106, 255, 1151, 349}},   {1, 108, {1106, 350, 1151, 441}},
        {1, 84, {869, 350, 914, 395}},       {1, 85, {822, 397, 867, 442}},     {21, 1, {113, 152, 157, 196}},
        {21, 95, {1094, 254, 1139, 346}},    {21, 104, {1094, 349, 1139, 440}}, {21, 92, {956, 254, 1001, 299}},
        {41, 83, {852, 359, 897, 404}},      {41, 99, {1043, 351, 1088, 443}},  {41, 54, {1043, 257, 1088, 351}},
        {51, 84, {967, 350, 1012, 395}},     {51, 87, {1012, 397, 1057, 442}},  {51, 1, {223, 153, 268, 198}},
        {71, 1, {84, 173, 127, 218}},        {71, 74, {736, 353, 779, 396}},    {71, 73, {692, 353, 735, 396}},
        {71, 84, {736, 398, 778, 441}},      {75, 1, {131, 269, 194, 333}},     {75, 46, {1098, 400, 1162, 463}},
        {75, 84, {1097, 595, 1161, 658}},    {91, 72, {735, 352, 778, 395}},    {91, 14, {734, 161, 778, 206}},
        {101, 57, {691, 322, 734, 365}},     {101, 44, {735, 277, 778, 320}},   {121, 78, {252, 396, 368, 436}},
        {121, 79, {369, 396, 485, 436}},     {131, 83, {839, 358, 882, 399}},   {131, 100, {1018, 352, 1061, 438}},
        {131, 86, {975, 353, 1018, 394}},    {141, 99, {1595, 401, 1658, 527}}, {141, 108, {1595, 527, 1658, 653}},
        {141, 90, {1532, 258, 1595, 321}},
    };
    for (const Case& c : cases) {
        // The lookup by first must succeed, or kFamilies[0] would be checked in its place.
        Items items = Filled<kTrackPageSlots>(*FamilyStarting(c.first).layout, c.first);
        const KeyItem* key = FindKey(items, c.key);
        ASSERT_NE(key, nullptr) << c.first << " key " << c.key;
        EXPECT_EQ(key->Rect, c.rect) << FamilyStarting(c.first).name << " key " << c.key;
    }
}
