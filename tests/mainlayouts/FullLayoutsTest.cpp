// The eleven full-canvas main-window layouts, filled for every variant.
#include "app/mainwindow/MainWindowIds.h"
#include "app/mainwindow/layouts/MainLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace mainids;

// Expected counts for one family, whose four variants are DeviceTypes first to first+3. keys is
// the number of key items. rgbItems is the number of distinct positive ids in variants 0 and 3,
// and sItems the same count in variants 1 and 2. The three flags add optional non-key ids in
// ExpectedNonKeyIds, so they must agree with the item counts.
struct FullFamily {
    const char* name;
    int first; // DeviceType of the first variant
    const MainLayoutSpec* spec;
    int keys;
    int rgbItems;
    int sItems;
    bool fn2Layer;     // kLayer2Tab
    bool programPages; // kNextPageButton, kPage1Tab to kPage3Tab
    bool rapidTrigger; // kRapidTriggerButton, kRapidTriggerCaption
};

// Each row becomes one instance of the parameterized suite. The item counts follow from the flags:
// Tullo has 108 keys, plus 29 base non-key ids, 2 backlight ids, 1 Layer2 tab, 4 page ids and 2
// rapid-trigger ids, which gives 146. Its S variants drop the backlight pair, which gives 144.
// Mipo has 103 + 29 + 2 = 134.
const FullFamily kFamilies[] = {
    {"Tullo", 1, &kTulloLayout, 108, 146, 144, true, true, true},
    {"Ravo", 5, &kRavoLayout, 108, 143, 141, false, true, false},
    {"Plenk", 11, &kPlenkLayout, 108, 143, 141, false, true, false},
    {"Quor", 21, &kQuorLayout, 104, 142, 140, true, true, true},
    {"Mipo", 31, &kMipoLayout, 103, 134, 132, false, false, false},
    {"Wemi", 41, &kWemiLayout, 99, 137, 135, true, true, true},
    {"Vask", 51, &kVaskLayout, 87, 125, 123, true, true, true},
    {"Ublo", 55, &kUbloLayout, 87, 122, 120, false, true, false},
    {"Lusk", 61, &kLuskLayout, 87, 122, 120, false, true, false},
    {"Prill", 131, &kPrillLayout, 100, 138, 136, true, true, true},
    {"Nerva", 141, &kNervaLayout, 108, 146, 144, true, true, true},
};

// Holds one filled layout together with the key count that FillMainLayout returned. Fill hands it
// out through a unique_ptr.
struct Filled {
    MainItems items;
    int keys = 0;
};

// When MainLayoutFor has no spec for the type, the items stay default-constructed and keys stays
// 0. A test on such a type then fails on its expectations instead of dereferencing a null spec.
std::unique_ptr<Filled> Fill(int deviceType)
{
    auto filled = std::make_unique<Filled>();
    const MainLayoutSpec* spec = MainLayoutFor(deviceType);
    if (spec)
        filled->keys = FillMainLayout(*spec, deviceType, filled->items);
    return filled;
}

// Key items have ids from 100 up, since the suite checks Id == 99 + KeyNumber, so key 1 has id
// 100.
bool IsKey(const KeyItem& item) { return item.Id >= 100; }
// Placeholder slots (id -1) and text-only captions, legends and tabs are never hit targets.
bool Clickable(const KeyItem& item) { return item.Id > 0 && !item.TextOnly; }

// Rectangles are treated as half-open, so shapes that only touch do not overlap. For {0,0,10,10}
// and {10,0,20,10}, the test 10 < 10 fails and the result is false.
bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The item a click at p reaches: the first live, clickable slot containing it.
int HitAt(const MainItems& items, POINT p)
{
    // Slots are scanned in order, so where clickable items overlap, the lower slot takes the
    // click. A point that reaches no clickable item gives -1.
    for (const auto& item : items)
        if (Clickable(item) && item.Rect.Contains(p))
            return item.Id;
    return -1;
}

// Builds the non-key ids a variant must contain. The base list holds 29 ids, and the family flags
// and the S variant adjust it.
std::set<int> ExpectedNonKeyIds(const FullFamily& family, bool sVariant)
{
    std::set<int> ids{kComboLegend, kMacroLegend, kEmulationLegend, kMultimediaLegend, kMouseLegend,
                      kFunctionLegend, kPowerLegend, kLanguageCaption, kReadCountersCaption, kSaveCaption,
                      kOpenCaption, kDefaultsCaption, kWriteKeysCaption, kReadAllCaption, kFirmwareCaption,
                      kLayer0Tab, kLayer1Tab, kLanguageButton, kReadCountersButton, kHelpButton,
                      kToTrayButton, kExitButton, kSaveButton, kOpenButton, kDefaultsButton,
                      kWriteKeysButton, kReadAllButton, kFirmwareButton, kLayerButton};
    // Only the non-S variants (0 and 3) carry the backlight caption and button. This is the whole
    // difference of 2 between rgbItems and sItems in every row.
    if (!sVariant)
        ids.insert({kBacklightCaption, kBacklightButton});
    if (family.fn2Layer)
        ids.insert(kLayer2Tab);
    if (family.programPages)
        ids.insert({kPage1Tab, kPage2Tab, kPage3Tab, kNextPageButton});
    if (family.rapidTrigger)
        ids.insert({kRapidTriggerCaption, kRapidTriggerButton});
    return ids;
}

// Compares the fields the pairing test cares about, by value. KeyItem's TextRow, Shown and Hover,
// which the dump prints, are left out.
bool SameItem(KeyItem a, KeyItem b)
{
    return a.Id == b.Id && a.Rect == b.Rect && a.KeyNumber == b.KeyNumber && a.Label == b.Label &&
           a.Tip == b.Tip && a.TextColor == b.TextColor && a.SelectedTextColor == b.SelectedTextColor &&
           a.Selected == b.Selected && a.TextOnly == b.TextOnly && a.Format == b.Format &&
           a.FontSize == b.FontSize && a.DeviceCode == b.DeviceCode;
}

// Parameterized over kFamilies; GetParam() yields the current family row.
class FullLayoutTest : public ::testing::TestWithParam<FullFamily> {};

TEST_P(FullLayoutTest, EveryVariantHasTheDocumentedItems)
{
    const FullFamily& family = GetParam();
    // Variant 0 is the RGB model, variants 1 and 2 are the S models, and variant 3 is checked
    // against the RGB counts.
    for (int variant = 0; variant < 4; ++variant) {
        const int deviceType = family.first + variant;
        const bool sVariant = variant == 1 || variant == 2;
        SCOPED_TRACE(deviceType);
        // ASSERT stops this test at once if the type maps to another family's spec, so later
        // counts are not compared against the wrong row.
        ASSERT_EQ(MainLayoutFor(deviceType), family.spec);
        auto filled = Fill(deviceType);
        const MainItems& items = filled->items;
        EXPECT_EQ(filled->keys, family.keys);

        std::multiset<int> ids;
        std::set<int> nonKeyIds;
        std::vector<int> keyNumbers;
        for (const auto& item : items) {
            // Unused slots must be exactly id -1 with the rectangle {-1,-1,-1,-1}. Any other
            // non-positive id is an error.
            if (item.Id <= 0) {
                EXPECT_EQ(item.Id, -1);
                EXPECT_EQ(item.Rect, (RECT{-1, -1, -1, -1}));
                continue;
            }
            ids.insert(item.Id);
            if (IsKey(item)) {
                keyNumbers.push_back(item.KeyNumber);
                // Ties a key's id to its number; for example, key 54 has id 153.
                EXPECT_EQ(item.Id, 99 + item.KeyNumber);
                EXPECT_FALSE(item.TextOnly);
                // at() throws when a language is missing, which gtest reports as a failure of this
                // test.
                const auto& zh = item.Label.at("zh-CN");
                EXPECT_FALSE(zh.empty());
                EXPECT_EQ(zh, item.Label.at("en-US"));
            } else {
                nonKeyIds.insert(item.Id);
                EXPECT_EQ(item.KeyNumber, -1);
            }
            // Every live item, key or not, carries the same single-entry tip map.
            EXPECT_EQ(item.Tip, (LanguageTexts{{"en", L"Unused"}})) << item.Id;
        }
        // Counting into a multiset lets a duplicated id raise the size. The next line reports
        // duplicates separately, so a count mismatch and a repeat can be told apart.
        EXPECT_EQ(static_cast<int>(ids.size()), sVariant ? family.sItems : family.rgbItems);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "an id occurs twice";
        // After sorting, the key numbers must be exactly 1..keys. Any gap or repeat shifts some
        // entry and fails its check.
        std::sort(keyNumbers.begin(), keyNumbers.end());
        ASSERT_EQ(static_cast<int>(keyNumbers.size()), family.keys);
        for (int n = 1; n <= family.keys; ++n)
            EXPECT_EQ(keyNumbers[n - 1], n);
        EXPECT_EQ(nonKeyIds, ExpectedNonKeyIds(family, sVariant));
    }
}

// Checks only the first two variants, one RGB and one S, since the pairing test covers the other
// two.
TEST_P(FullLayoutTest, TextsFormatsAndSelection)
{
    const FullFamily& family = GetParam();
    // Non-key buttons share a placeholder label and, like keys, font size 13. Every other live
    // item is text-only and uses the spec's font size.
    const std::set<int> buttons{kRapidTriggerButton, kNextPageButton,  kLanguageButton, kReadCountersButton,
                                kHelpButton,         kToTrayButton,    kExitButton,     kSaveButton,
                                kOpenButton,         kDefaultsButton,  kWriteKeysButton, kBacklightButton,
                                kReadAllButton,      kFirmwareButton,  kLayerButton};
    for (int deviceType : {family.first, family.first + 1}) {
        SCOPED_TRACE(deviceType);
        auto filled = Fill(deviceType);
        std::set<int> selected;
        for (const auto& item : filled->items) {
            if (item.Id <= 0)
                continue;
            if (item.Selected)
                selected.insert(item.Id);
            if (IsKey(item) || buttons.count(item.Id)) {
                EXPECT_FALSE(item.TextOnly) << item.Id;
                if (!IsKey(item)) {
                    EXPECT_EQ(item.Label, (LanguageTexts{{"en", L"Unused"}})) << item.Id;
                }
                EXPECT_EQ(item.FontSize, 13) << item.Id;
                continue;
            }
            EXPECT_TRUE(item.TextOnly) << item.Id;
            EXPECT_EQ(item.FontSize, family.spec->layout.fontSize) << item.Id;
            EXPECT_FALSE(item.Label.at("zh-CN").empty()) << item.Id;
            EXPECT_FALSE(item.Label.at("en-US").empty()) << item.Id;
            // Classification relies on the numeric order of the mainids constants. Ids from
            // kLayer0Tab up are tabs, except the rapid-trigger caption, and ids up to kPowerLegend
            // are legends.
            const bool tab = item.Id >= kLayer0Tab && item.Id != kRapidTriggerCaption;
            const bool legend = item.Id <= kPowerLegend;
            if (tab) {
                EXPECT_EQ(item.TextColor, 0xC8C8C8u) << item.Id;
                EXPECT_EQ(item.SelectedTextColor, 0x00FF00u) << item.Id;
            } else {
                EXPECT_EQ(item.SelectedTextColor, 0xC8C8C8u) << item.Id;
            }
            // Mipo's layer-0 tab is right-aligned, tabs and legends are left-aligned, and other
            // text items are centered. For example, kSaveCaption is neither a tab nor a legend, so
            // it expects DT_CENTER.
            const bool rightAligned = family.spec == &kMipoLayout && item.Id == kLayer0Tab;
            const unsigned format = rightAligned ? DT_RIGHT : (tab || legend) ? DT_LEFT : DT_CENTER;
            EXPECT_EQ(item.Format, format) << item.Id;
        }
        // A freshly filled layout shows layer 0 selected, plus page 1 when the family has program
        // pages. Nothing else may be lit.
        const std::set<int> lit = family.programPages ? std::set<int>{kLayer0Tab, kPage1Tab} : std::set<int>{kLayer0Tab};
        EXPECT_EQ(selected, lit);
    }
    auto filled = Fill(family.first);
    if (family.rapidTrigger) {
        EXPECT_EQ(FindItem(filled->items, kRapidTriggerCaption)->Label.at("en-US"), L"DRT");
    }
    EXPECT_EQ(FindItem(filled->items, kLanguageCaption)->Label.at("zh-CN"), L"English");
    if (family.fn2Layer) {
        EXPECT_EQ(FindItem(filled->items, kLayer2Tab)->Label.at("en-US"), L"Fn2Layer");
    }
}

// Variants 0 and 3 must match slot by slot, and so must variants 1 and 2. Across RGB and S, keys
// are matched by number, because the S layouts place them in different slots.
TEST_P(FullLayoutTest, PairsOfVariantsAreIdenticalAndKeysNeverMove)
{
    const FullFamily& family = GetParam();
    auto rgb = Fill(family.first);
    auto rgbWired = Fill(family.first + 3);
    auto s = Fill(family.first + 1);
    auto sWired = Fill(family.first + 2);
    // The slot count is taken from the RGB layout and used for all four layouts.
    for (std::size_t slot = 0; slot < rgb->items.size(); ++slot) {
        EXPECT_TRUE(SameItem(rgb->items[slot], rgbWired->items[slot])) << "slot " << slot;
        EXPECT_TRUE(SameItem(s->items[slot], sWired->items[slot])) << "slot " << slot;
    }
    for (int n = 1; n <= family.keys; ++n) {
        // Found by key number, not by slot. In Tullo, for example, key 1 is in slot 15 for type 1
        // but slot 14 for type 2.
        const KeyItem* a = FindKey(rgb->items, n);
        const KeyItem* b = FindKey(s->items, n);
        ASSERT_TRUE(a && b) << n;
        EXPECT_TRUE(SameItem(*a, *b)) << "key " << n;
    }
}

// Every live item needs a non-empty rectangle with non-negative origin that ends at or above the
// info panel's top. Clickable items must also not overlap, apart from the listed Prill pair.
TEST_P(FullLayoutTest, ClickableItemsDoNotOverlapAndStayAboveTheInfoPanel)
{
    const FullFamily& family = GetParam();
    // Prill's KP+ (key 54) and KP6 (key 70) share a pixel column by design.
    const std::set<std::pair<int, int>> documented{{153, 169}};
    for (int deviceType : {family.first, family.first + 1}) {
        SCOPED_TRACE(deviceType);
        auto filled = Fill(deviceType);
        const MainItems& items = filled->items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const KeyItem& a = items[i];
            if (a.Id <= 0)
                continue;
            EXPECT_GE(a.Rect.left, 0) << a.Id;
            EXPECT_GE(a.Rect.top, 0) << a.Id;
            EXPECT_LT(a.Rect.left, a.Rect.right) << a.Id;
            EXPECT_LT(a.Rect.top, a.Rect.bottom) << a.Id;
            EXPECT_LE(a.Rect.bottom, family.spec->infoPanel.top) << a.Id;
            // Text-only items are checked only for bounds; they may overlap anything.
            if (!Clickable(a))
                continue;
            // Starting j after i checks each unordered pair once.
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const KeyItem& b = items[j];
                if (!Clickable(b) || !Overlap(a.Rect, b.Rect))
                    continue;
                const bool known = family.spec == &kPrillLayout &&
                                   documented.count({std::min(a.Id, b.Id), std::max(a.Id, b.Id)});
                EXPECT_TRUE(known) << a.Id << " overlaps " << b.Id;
            }
        }
    }
}

// The lambda gives each instance the family's name as its test-name suffix.
INSTANTIATE_TEST_SUITE_P(Families, FullLayoutTest, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

struct SlotCase {
    int deviceType;
    int slot;
    int id;
};

// Pins ids to slot indices, where -1 marks an unused slot. Variant 2 of Tullo holds the same ids
// one slot earlier than variant 1; for example, id 100 is in slot 14 instead of 15. It ends two
// slots sooner, matching its two fewer items.
TEST(FullLayoutSlots, DocumentedSlotPositions)
{
    const SlotCase cases[] = {
        {1, 14, 84}, {1, 15, 100}, {1, 103, 188}, {1, 104, -1}, {1, 105, 189}, {1, 123, 207},
        {1, 124, 70}, {1, 146, 61}, {1, 147, -1},
        {2, 7, 95}, {2, 13, 84}, {2, 14, 100}, {2, 103, -1}, {2, 122, 207}, {2, 123, 70},
        {2, 127, 75}, {2, 144, 61}, {2, 145, -1},
        {5, 0, 85}, {5, 9, 94}, {5, 13, 84}, {5, 14, 100}, {5, 102, 188}, {5, 103, -1},
        {5, 104, 189}, {5, 122, 207}, {5, 123, 65}, {5, 143, 61}, {5, 144, -1},
        {6, 9, -1}, {6, 10, 95}, {6, 103, -1}, {6, 129, 75}, {6, 142, 61}, {6, 143, -1},
        {12, 9, -1}, {12, 103, -1}, {12, 136, 55},
        {21, 118, 203}, {21, 119, 70}, {21, 141, 61},
        {22, 117, 203}, {22, 118, 70}, {22, 122, 75}, {22, 139, 61}, {22, 140, -1},
        {31, 12, 97}, {31, 13, 100}, {31, 115, 202}, {31, 116, 65}, {31, 133, 61},
        {32, 9, -1}, {32, 115, 202}, {32, 124, 77}, {32, 132, 61}, {32, 133, -1},
        {41, 15, 100}, {41, 113, 198}, {41, 114, 70}, {41, 136, 61},
        {42, 14, 100}, {42, 112, 198}, {42, 113, 70}, {42, 117, 75}, {42, 134, 61}, {42, 135, -1},
        {51, 15, 100}, {51, 101, 186}, {51, 102, 70}, {51, 124, 61},
        {52, 14, 100}, {52, 101, 70}, {52, 105, 75}, {52, 122, 61}, {52, 123, -1},
        {55, 14, 100}, {55, 100, 186}, {55, 101, 65}, {55, 121, 61},
        {56, 9, -1}, {56, 107, 75}, {56, 120, 61}, {56, 121, -1},
        {61, 107, 74}, {61, 121, 61}, {62, 9, -1}, {62, 107, 75}, {62, 121, -1},
        {131, 15, 100}, {131, 114, 199}, {131, 115, 70}, {131, 137, 61},
        {132, 14, 100}, {132, 113, 199}, {132, 114, 70}, {132, 135, 61}, {132, 136, -1},
    };
    for (const auto& c : cases) {
        auto filled = Fill(c.deviceType);
        // Indexes the array directly, so every listed slot must be below the layout's slot count.
        EXPECT_EQ(filled->items[c.slot].Id, c.id) << "DeviceType " << c.deviceType << " slot " << c.slot;
    }
    // Prill's "(S)" variants close every gap.
    auto prill = Fill(133);
    for (int slot = 0; slot < 136; ++slot)
        EXPECT_GT(prill->items[slot].Id, 0) << slot;
}

struct ClickCase {
    int deviceType;
    POINT point;
    int id; // -1: no item
};

// The same point is tried on an RGB and an S variant. Where the S toolbar has no backlight button,
// a neighbouring button moves into that spot, or nothing is there (-1).
TEST(FullLayoutClicks, PointsHitTheDocumentedItems)
{
    const ClickCase cases[] = {
        // Tullo: the "(S)" toolbar closes the gap to the right.
        {1, {455, 110}, kBacklightButton}, {2, {455, 110}, kWriteKeysButton}, {1, {70, 110}, kSaveButton},
        {2, {70, 110}, -1},
        {1, {194, 300}, KeyItemId(29)}, {1, {812, 440}, -1}, {1, {586, 440}, KeyItemId(70)},
        // Ravo and Plenk close it to the left.
        {5, {485, 110}, kBacklightButton}, {6, {485, 110}, kReadAllButton}, {5, {194, 300}, KeyItemId(29)},
        {5, {812, 440}, -1},
        {11, {485, 110}, kBacklightButton}, {12, {485, 110}, kReadAllButton}, {11, {194, 300}, KeyItemId(28)},
        {11, {812, 440}, KeyItemId(74)},
        {21, {455, 110}, kBacklightButton}, {22, {455, 110}, kWriteKeysButton},
        {31, {485, 110}, kBacklightButton}, {32, {485, 110}, kReadAllButton}, {32, {900, 110}, -1},
        {41, {70, 110}, kSaveButton}, {42, {70, 110}, -1}, {41, {455, 110}, kBacklightButton},
        {42, {455, 110}, kWriteKeysButton},
        {51, {70, 110}, kSaveButton}, {52, {70, 110}, -1},
        {55, {485, 110}, kBacklightButton}, {56, {485, 110}, kReadAllButton},
        {61, {900, 110}, kLanguageButton}, {62, {900, 110}, -1}, {62, {485, 110}, kReadAllButton},
        // Prill: KP+ and KP6 overlap and the lower slot (KP+) takes the click.
        {131, {60, 110}, kSaveButton}, {132, {60, 110}, -1}, {131, {450, 110}, kBacklightButton},
        {132, {450, 110}, kWriteKeysButton},
        {131, {60, 129}, -1}, {131, {1018, 350}, KeyItemId(54)}, {131, {860, 385}, -1},
        {131, {860, 430}, KeyItemId(83)}, {131, {900, 473}, KeyItemId(97)}, {131, {240, 245}, -1},
        {131, {928, 450}, -1},
        {141, {100, 160}, kSaveButton}, {142, {100, 160}, -1}, {141, {680, 160}, kBacklightButton},
        {142, {680, 160}, kWriteKeysButton},
    };
    // Each case fills a fresh layout, so the cases do not affect each other.
    for (const auto& c : cases) {
        auto filled = Fill(c.deviceType);
        EXPECT_EQ(HitAt(filled->items, c.point), c.id)
            << "DeviceType " << c.deviceType << " at " << c.point.x << "," << c.point.y;
    }
}

// Tullo and Nerva share all 108 key labels but differ in geometry. Ravo copies Tullo's key
// rectangles, and Lusk shares Vask's 87 labels.
TEST(FullLayoutKeys, SharedLabelsAndDocumentedShapes)
{
    auto tullo = Fill(1);
    auto nerva = Fill(141);
    for (int n = 1; n <= 108; ++n)
        EXPECT_EQ(FindKey(tullo->items, n)->Label, FindKey(nerva->items, n)->Label) << n;
    EXPECT_EQ(FindKey(tullo->items, 72)->Label.at("en-US"), L"Fn");
    EXPECT_EQ(FindKey(tullo->items, 73)->Label.at("en-US"), L"LMenu");
    EXPECT_EQ(FindKey(tullo->items, 41)->Label.at("en-US"), L"\\");
    // Key 70 is 295 pixels wide (587 - 292) and 47 pixels tall.
    EXPECT_EQ(FindKey(tullo->items, 70)->Rect, (RECT{292, 414, 587, 461}));
    // Key 108 is tall rather than wide: 46 pixels across and 94 pixels high.
    EXPECT_EQ(FindKey(tullo->items, 108)->Rect, (RECT{1106, 366, 1152, 460}));
    EXPECT_EQ(FindKey(nerva->items, 70)->Rect, (RECT{491, 616, 884, 679}));
    // Nerva's keys 99 and 108 are stacked: key 99's bottom (553) is key 108's top.
    EXPECT_EQ(FindKey(nerva->items, 99)->Rect, (RECT{1609, 427, 1672, 553}));
    EXPECT_EQ(FindKey(nerva->items, 108)->Rect, (RECT{1609, 553, 1672, 679}));

    auto ravo = Fill(5);
    for (int n = 1; n <= 108; ++n)
        EXPECT_EQ(FindKey(tullo->items, n)->Rect, FindKey(ravo->items, n)->Rect) << n;

    auto vask = Fill(51);
    auto lusk = Fill(61);
    for (int n = 1; n <= 87; ++n)
        EXPECT_EQ(FindKey(vask->items, n)->Label, FindKey(lusk->items, n)->Label) << n;
    // Lusk's key 70 is Tullo's rectangle moved right by 100 pixels (292 becomes 392, 587 becomes
    // 687).
    EXPECT_EQ(FindKey(lusk->items, 70)->Rect, (RECT{392, 414, 687, 461}));

    auto quor = Fill(21);
    EXPECT_EQ(FindKey(quor->items, 104)->Label.at("en-US"), L"KPEnter");
    auto mipo = Fill(31);
    EXPECT_EQ(FindKey(mipo->items, 89)->Label.at("en-US"), L"Pause");
    EXPECT_EQ(FindKey(mipo->items, 74)->Label.at("en-US"), L"Up");
    auto wemi = Fill(41);
    EXPECT_EQ(FindKey(wemi->items, 91)->Label.at("en-US"), L"Alt");
    EXPECT_EQ(FindKey(wemi->items, 92)->Label.at("en-US"), L"Fn");
    auto prill = Fill(131);
    EXPECT_EQ(FindKey(prill->items, 1)->Rect, (RECT{223, 198, 267, 242}));
    EXPECT_EQ(FindKey(prill->items, 100)->Rect, (RECT{1018, 383, 1062, 471}));
    EXPECT_EQ(FindKey(prill->items, 91)->Label.at("en-US"), L"Space");
}

} // namespace
