/*
 * Checks that each compact family's MainLayoutSpec, filled for each of its four DeviceTypes, puts
 * items into the fixed MainItems slots in the expected order: head buttons and icons, then keys
 * numbered from 1, then the tail of captions, tabs and legends, then untouched default slots.
 * kFamilies holds the expected numbers per family, and AllVariants expands it into four
 * DeviceTypes, flagging the second and third as S variants that drop the backlight button and
 * caption. ItemAt, KeyAt and IdAt repeat the window's click lookup. The tests compare variant
 * pairs, text attributes, overlap, initial selection, InfoPanel scaling, exact rectangles and
 * clicks, and how the S toolbar shifts.
 */
#include "app/mainwindow/MainWindowIds.h"
#include "app/mainwindow/layouts/MainLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace mainids;

// Expected facts for one compact family, checked against what FillMainLayout produces.
struct Family {
    const char* name;
    const MainLayoutSpec* spec;
    int first; // first DeviceType of the block of four
    int keys;
    bool topFn; // Top/Fn/Fn2 with rapid trigger, else NoneFn/LeftFn/RightFn
    // Head plus keys plus tail: 17 + keys + 23 for Top/Fn families and 16 + keys + 22 otherwise.
    // For example, Yelk is 17 + 84 + 23 = 124 and Kemro is 16 + 84 + 22 = 122.
    int fullSlots;
    RECT infoPanel;
    int fontSize;
};

// Each family owns the four DeviceTypes first to first + 3. InfoPanelConstants compares infoPanel
// and fontSize with the spec.
const Family kFamilies[] = {
    {"Yelk", &kYelkLayout, 71, 84, true, 124, {47, 506, 1000, 653}, 13},
    {"Xuno", &kXunoLayout, 75, 84, true, 124, {70, 759, 1500, 979}, 19},
    {"Kemro", &kKemroLayout, 81, 84, false, 122, {47, 506, 1003, 653}, 13},
    {"Jarv", &kJarvLayout, 91, 82, true, 122, {47, 506, 1000, 653}, 13},
    {"Hosk", &kHoskLayout, 95, 82, false, 120, {47, 506, 1000, 653}, 13},
    {"Glent", &kGlentLayout, 101, 68, true, 108, {47, 506, 1003, 653}, 13},
    {"Fyro", &kFyroLayout, 105, 68, false, 106, {47, 506, 1003, 653}, 13},
    {"Drusk", &kDruskLayout, 111, 66, false, 104, {47, 506, 1003, 653}, 13},
    {"Oska", &kOskaLayout, 121, 85, true, 125, {47, 506, 1000, 653}, 13},
};

// The ids in fill order around the keys: buttons and icons before them,
// captions, tabs and the legend after them.
const std::vector<int> kHeadTopFn = {
    kLanguageButton, kReadCountersButton, kHelpButton,      kToTrayButton,       kExitButton,
    kSaveButton,     kOpenButton,         kDefaultsButton,  kWriteKeysButton,    kBacklightButton,
    kReadAllButton,  kFirmwareButton,     kRapidTriggerButton, kLayer1Icon,      kLayer2Icon,
    kLayer0Icon,     kNextPageButton};
// Twenty-three entries, with the rapid-trigger caption and the tabs in layer order 0, 1, 2.
const std::vector<int> kTailTopFn = {
    kLanguageCaption, kReadCountersCaption, kSaveCaption,      kOpenCaption,     kDefaultsCaption,
    kWriteKeysCaption, kBacklightCaption,   kReadAllCaption,   kFirmwareCaption, kCompactRapidTriggerCaption,
    kCompactLayer0Tab, kCompactLayer1Tab,   kCompactLayer2Tab, kCompactPage1Tab, kCompactPage2Tab,
    kCompactPage3Tab,  kComboLegend,        kMacroLegend,      kEmulationLegend, kMultimediaLegend,
    kMouseLegend,      kFunctionLegend,     kPowerLegend};
// Sixteen entries: no rapid-trigger button, and the icons come as layer 2, 1, 0 instead of 1, 2,
// 0.
const std::vector<int> kHeadNoneFn = {
    kLanguageButton, kReadCountersButton, kHelpButton,     kToTrayButton,    kExitButton,
    kSaveButton,     kOpenButton,         kDefaultsButton, kWriteKeysButton, kBacklightButton,
    kReadAllButton,  kFirmwareButton,     kLayer2Icon,     kLayer1Icon,      kLayer0Icon,
    kNextPageButton};
// Twenty-two entries, with the layer tabs in order 0, 2, 1.
const std::vector<int> kTailNoneFn = {
    kLanguageCaption,  kReadCountersCaption, kSaveCaption,      kOpenCaption,     kDefaultsCaption,
    kWriteKeysCaption, kBacklightCaption,    kReadAllCaption,   kFirmwareCaption, kCompactLayer0Tab,
    kCompactLayer2Tab, kCompactLayer1Tab,    kCompactPage1Tab,  kCompactPage2Tab, kCompactPage3Tab,
    kComboLegend,      kMacroLegend,         kEmulationLegend,  kMultimediaLegend, kMouseLegend,
    kFunctionLegend,   kPowerLegend};

// What the main window does to lay out a compact family.
MainItems Fill(const Family& family, int deviceType)
{
    // The value-initialized array makes every slot the fill leaves alone a default KeyItem, which
    // IsDefault recognizes.
    MainItems items{};
    // EXPECT rather than ASSERT, so a wrong key count is reported but the items are still returned
    // for the later checks.
    EXPECT_EQ(FillMainLayout(*family.spec, deviceType, items), family.keys);
    return items;
}

// The window's click target: the first live, clickable item holding the point.
const KeyItem* ItemAt(const MainItems& items, POINT p)
{
    // The lowest slot wins if two items overlap. Id > 0 skips default and removed slots, and
    // TextOnly items are skipped so a caption lying over its button never takes the click.
    for (const auto& item : items)
        if (item.Id > 0 && !item.TextOnly && item.Rect.Contains(p))
            return &item;
    return nullptr;
}

int KeyAt(const MainItems& items, POINT p)
{
    const KeyItem* item = ItemAt(items, p);
    // 0 means nothing was hit, which is also how the click table marks an empty point.
    return item ? item->KeyNumber : 0;
}

int IdAt(const MainItems& items, POINT p)
{
    const KeyItem* item = ItemAt(items, p);
    return item ? item->Id : 0;
}

const KeyItem& ById(MainItems& items, int id)
{
    // A missing id yields this shared default item, so callers can read its Rect without a null
    // check.
    static KeyItem none;
    const KeyItem* item = FindItem(items, id);
    return item ? *item : none;
}

std::wstring LabelOf(MainItems& items, int id, const char* language)
{
    KeyItem* item = FindItem(items, id);
    // A missing item shows up as readable text in the failure message instead of a null
    // dereference.
    return item ? item->LabelFor(language) : L"(missing)";
}

// Compares with a freshly constructed KeyItem, whose Id and KeyNumber are -1. Format, font and
// colours are not compared.
bool IsDefault(const KeyItem& item)
{
    const KeyItem fresh;
    return item.Id == -1 && item.Rect == fresh.Rect && item.KeyNumber == -1 && !item.Selected &&
           !item.TextOnly && item.Label == fresh.Label;
}

// s is true for the S variants, which have no backlight button or caption.
struct Variant {
    const Family* family;
    int deviceType;
    bool s;
};

// For Yelk (first 71), this gives 71 full, 72 S, 73 S and 74 full.
std::vector<Variant> AllVariants()
{
    std::vector<Variant> out;
    for (const auto& family : kFamilies)
        for (int i = 0; i < 4; ++i)
            out.push_back({&family, family.first + i, i == 1 || i == 2});
    return out;
}

TEST(CompactLayouts, SlotOrderCountsAndKeys)
{
    for (const auto& [family, deviceType, s] : AllVariants()) {
        SCOPED_TRACE(std::string(family->name) + " " + std::to_string(deviceType));
        EXPECT_EQ(MainLayoutFor(deviceType), family->spec);
        MainItems items = Fill(*family, deviceType);
        const auto& head = family->topFn ? kHeadTopFn : kHeadNoneFn;
        const auto& tail = family->topFn ? kTailTopFn : kTailNoneFn;
        const int h = static_cast<int>(head.size());
        const int n = family->keys;
        // ASSERT returns from the whole test, so a kFamilies row that disagrees with the head and
        // tail tables stops all remaining variants.
        ASSERT_EQ(h + n + static_cast<int>(tail.size()), family->fullSlots);

        for (int slot = 0; slot < h; ++slot) {
            const int id = head[slot];
            // S variants leave the backlight slot default instead of shifting later ids down, so
            // every other id keeps the same slot in all four variants.
            if (s && id == kBacklightButton) {
                EXPECT_TRUE(IsDefault(items[slot])) << "slot " << slot;
            } else {
                EXPECT_EQ(items[slot].Id, id) << "slot " << slot;
            }
        }
        for (int k = 1; k <= n; ++k) {
            const KeyItem& key = items[h + k - 1];
            // Key k has id 99 + k. For example, Yelk's key 84 is id 183 in slot 17 + 84 - 1 = 100.
            EXPECT_EQ(key.Id, 99 + k);
            EXPECT_EQ(key.KeyNumber, k);
            EXPECT_FALSE(key.TextOnly);
            EXPECT_FALSE(key.Selected);
            // at() throws if a language is absent, and gtest reports that as a failure. A key's
            // label is the same in both languages.
            EXPECT_FALSE(key.Label.at("zh-CN").empty());
            EXPECT_EQ(key.Label.at("zh-CN"), key.Label.at("en-US"));
        }
        for (int i = 0; i < static_cast<int>(tail.size()); ++i) {
            const int slot = h + n + i;
            if (s && tail[i] == kBacklightCaption) {
                EXPECT_TRUE(IsDefault(items[slot])) << "slot " << slot;
            } else {
                EXPECT_EQ(items[slot].Id, tail[i]) << "slot " << slot;
            }
        }
        // Slots past the family's count must stay untouched up to the end of the fixed array.
        for (int slot = family->fullSlots; slot < kMainWindowSlots; ++slot)
            EXPECT_TRUE(IsDefault(items[slot])) << "slot " << slot;

        std::set<int> ids;
        int live = 0;
        for (const auto& item : items) {
            if (item.Id <= 0)
                continue;
            ++live;
            EXPECT_TRUE(ids.insert(item.Id).second) << "duplicate id " << item.Id;
            EXPECT_LT(item.Rect.left, item.Rect.right) << item.Id;
            EXPECT_LT(item.Rect.top, item.Rect.bottom) << item.Id;
        }
        // An S variant loses exactly two live items, so Yelk S has 124 - 2 = 122.
        EXPECT_EQ(live, family->fullSlots - (s ? 2 : 0));
        // Each count is 0 or 1, so 2 means both backlight items exist and 0 means neither does.
        EXPECT_EQ(ids.count(kBacklightButton) + ids.count(kBacklightCaption), s ? 0u : 2u);
    }
}

TEST(CompactLayouts, VariantPairsAreIdenticalAndKeysNeverDependOnTheVariant)
{
    auto same = [](const KeyItem& a, const KeyItem& b) {
        return a.Id == b.Id && a.Rect == b.Rect && a.Label == b.Label && a.KeyNumber == b.KeyNumber &&
               a.TextOnly == b.TextOnly && a.Selected == b.Selected && a.Format == b.Format &&
               a.FontSize == b.FontSize && a.TextColor == b.TextColor &&
               a.SelectedTextColor == b.SelectedTextColor;
    };
    for (const auto& family : kFamilies) {
        SCOPED_TRACE(family.name);
        // first and first + 3 are the full variants, first + 1 and first + 2 the S variants, and
        // each pair should match field by field.
        const MainItems rgb = Fill(family, family.first);
        const MainItems s = Fill(family, family.first + 1);
        const MainItems rgbWired = Fill(family, family.first + 3);
        const MainItems sWired = Fill(family, family.first + 2);
        for (int slot = 0; slot < kMainWindowSlots; ++slot) {
            EXPECT_TRUE(same(rgb[slot], rgbWired[slot])) << "slot " << slot;
            EXPECT_TRUE(same(s[slot], sWired[slot])) << "slot " << slot;
            // Full and S are compared only on key slots, because their heads and tails differ by
            // the backlight gap.
            if (rgb[slot].KeyNumber > 0) {
                EXPECT_TRUE(same(rgb[slot], s[slot])) << "slot " << slot;
            }
        }
    }
}

TEST(CompactLayouts, TextsButtonsAndTabs)
{
    for (const auto& [family, deviceType, s] : AllVariants()) {
        SCOPED_TRACE(std::string(family->name) + " " + std::to_string(deviceType));
        MainItems items = Fill(*family, deviceType);
        for (auto& item : items) {
            // Ids from 1 to 99 are interface items, and ids from 100 up are keys.
            if (item.Id <= 0 || item.Id >= 100)
                continue;
            const bool text = item.Id <= kCompactPage3Tab; // every id up to the last tab is a text
            EXPECT_EQ(item.TextOnly, text) << item.Id;
            if (!text) {
                EXPECT_EQ(item.Label, KeyItem().Label) << item.Id;
                continue;
            }
            EXPECT_FALSE(item.LabelFor("zh-CN").empty()) << item.Id;
            EXPECT_FALSE(item.LabelFor("en-US").empty()) << item.Id;
            EXPECT_EQ(item.FontSize, family->fontSize) << item.Id;
            // This relies on the id order: captions and legends up to kPowerLegend are
            // left-aligned, and the tabs above it are centred.
            EXPECT_EQ(item.Format, item.Id <= kPowerLegend ? DT_LEFT : DT_CENTER) << item.Id;
            const bool tab = item.Id >= kCompactLayer0Tab;
            EXPECT_EQ(item.TextColor, 0xC8C8C8u) << item.Id;
            // Only tabs change colour when selected.
            EXPECT_EQ(item.SelectedTextColor, tab ? 0x00FF00u : 0xC8C8C8u) << item.Id;
        }
        // In NoneFn families the second tab (layer 1) reads RightFn and the third (layer 2) reads
        // LeftFn.
        const char* first = family->topFn ? "TopLayer" : "NoneFn";
        const char* second = family->topFn ? "FnLayer" : "RightFn";
        const char* third = family->topFn ? "Fn2Layer" : "LeftFn";
        EXPECT_EQ(LabelOf(items, kCompactLayer0Tab, "en-US"), WideFromUtf8(first));
        EXPECT_EQ(LabelOf(items, kCompactLayer1Tab, "en-US"), WideFromUtf8(second));
        EXPECT_EQ(LabelOf(items, kCompactLayer2Tab, "en-US"), WideFromUtf8(third));
        EXPECT_EQ(LabelOf(items, kCompactLayer2Tab, "zh-CN"), WideFromUtf8(family->topFn ? "Fn2组合层" : "左Fn层"));
        EXPECT_EQ(LabelOf(items, kCompactPage3Tab, "en-US"), L"Program3");
        EXPECT_EQ(LabelOf(items, kLanguageCaption, "zh-CN"), L"English");
        EXPECT_EQ(LabelOf(items, kPowerLegend, "en-US"), L"Power");
        EXPECT_EQ(FindItem(items, kRapidTriggerButton) != nullptr, family->topFn);
        if (family->topFn) {
            EXPECT_EQ(LabelOf(items, kCompactRapidTriggerCaption, "en-US"), L"DRT");
        } else {
            EXPECT_EQ(FindItem(items, kCompactRapidTriggerCaption), nullptr);
        }

        // Top to bottom the icons read layer 0, 1, 2 in Top/Fn/Fn2 and layer 0,
        // 2, 1 in NoneFn/LeftFn/RightFn, each under its tab.
        std::vector<int> icons = {kLayer2Icon, kLayer0Icon, kLayer1Icon};
        // Sorting by Rect.top gives the top-to-bottom order. A missing icon would sort by the
        // default item's rect.
        std::sort(icons.begin(), icons.end(),
                  [&](int a, int b) { return ById(items, a).Rect.top < ById(items, b).Rect.top; });
        EXPECT_EQ(icons, (family->topFn ? std::vector<int>{kLayer0Icon, kLayer1Icon, kLayer2Icon}
                                        : std::vector<int>{kLayer0Icon, kLayer2Icon, kLayer1Icon}));
        // Each tab must start above its icon.
        for (auto [icon, tab] : {std::pair{kLayer0Icon, kCompactLayer0Tab}, {kLayer1Icon, kCompactLayer1Tab},
                                 {kLayer2Icon, kCompactLayer2Tab}})
            EXPECT_LT(ById(items, tab).Rect.top, ById(items, icon).Rect.top) << tab;

        // Every caption stands under its button, in both variants, within the
        // pixel or two the art differs by.
        for (auto [button, caption] :
             {std::pair{kSaveButton, kSaveCaption}, {kOpenButton, kOpenCaption}, {kDefaultsButton, kDefaultsCaption},
              {kWriteKeysButton, kWriteKeysCaption}, {kBacklightButton, kBacklightCaption},
              {kReadAllButton, kReadAllCaption}, {kReadCountersButton, kReadCountersCaption},
              {kFirmwareButton, kFirmwareCaption}, {kRapidTriggerButton, kCompactRapidTriggerCaption},
              {kLanguageButton, kLanguageCaption}}) {
            // Skips pairs whose button is absent: rapid trigger in NoneFn families and backlight
            // in S variants.
            if (!FindItem(items, button))
                continue;
            const RECT& b = ById(items, button).Rect;
            const RECT& t = ById(items, caption).Rect;
            EXPECT_LE(std::abs(b.left - t.left), 2) << caption;
            EXPECT_LE(std::abs(b.right - t.right), 2) << caption;
            // The caption's top must lie strictly inside the button's vertical span, not merely
            // below it.
            EXPECT_GT(t.top, b.top) << caption;
            EXPECT_LT(t.top, b.bottom) << caption;
        }
    }
}

// Checks every pair of clickable items, so no click can fall on two of them.
TEST(CompactLayouts, ClickableItemsNeverOverlap)
{
    for (const auto& [family, deviceType, s] : AllVariants()) {
        SCOPED_TRACE(std::string(family->name) + " " + std::to_string(deviceType));
        MainItems items = Fill(*family, deviceType);
        std::vector<const KeyItem*> live;
        for (const auto& item : items)
            if (item.Id > 0 && !item.TextOnly)
                live.push_back(&item);
        for (std::size_t i = 0; i < live.size(); ++i)
            for (std::size_t j = i + 1; j < live.size(); ++j) {
                const RECT& a = live[i]->Rect;
                const RECT& b = live[j]->Rect;
                // Edges are treated as half-open, so items that only touch are allowed. For
                // example, a.right == b.left gives false.
                const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                EXPECT_FALSE(overlap) << live[i]->Id << " and " << live[j]->Id;
            }
    }
}

TEST(CompactLayouts, InitialSelection)
{
    for (const auto& [family, deviceType, s] : AllVariants()) {
        SCOPED_TRACE(std::string(family->name) + " " + std::to_string(deviceType));
        MainItems items = Fill(*family, deviceType);
        std::set<int> selected;
        for (const auto& item : items)
            if (item.Selected)
                selected.insert(item.Id);
        // Comparing sets also fails if any extra item is selected.
        EXPECT_EQ(selected, (std::set<int>{kCompactLayer0Tab, kCompactPage1Tab, kLayer0Icon}));
    }
}

// Where the window puts the InfoPanel: one pixel below the scaled top and
// bottom, each edge truncated on its own.
RECT InfoPanelAt(RECT c, float scale)
{
    // Each edge is multiplied in double and then truncated. For Yelk at 1.5, left 47 becomes 70.5
    // and then 70, top 506 becomes 759 + 1 = 760, and bottom 653 becomes 979.5, then 979 + 1 =
    // 980.
    const double s = scale;
    return {static_cast<int>(c.left * s), static_cast<int>(c.top * s) + 1, static_cast<int>(c.right * s),
            static_cast<int>(c.bottom * s) + 1};
}

TEST(CompactLayouts, InfoPanelConstants)
{
    struct Case {
        const MainLayoutSpec* spec;
        float scale;
        RECT panel;
        int font;
    };
    const Case cases[] = {
        {&kYelkLayout, 1.0f, {47, 507, 1000, 654}, 13},
        {&kYelkLayout, 1.5f, {70, 760, 1500, 980}, 19},
        {&kOskaLayout, 0.5f, {23, 254, 500, 327}, 6},
        {&kKemroLayout, 1.0f, {47, 507, 1003, 654}, 13},
        {&kGlentLayout, 1.5f, {70, 760, 1504, 980}, 19},
        {&kDruskLayout, 0.5f, {23, 254, 501, 327}, 6},
        {&kXunoLayout, 1.0f, {70, 760, 1500, 980}, 19},
        {&kXunoLayout, 0.75f, {52, 570, 1125, 735}, 14},
        {&kXunoLayout, 0.5f, {35, 380, 750, 490}, 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InfoPanelAt(c.spec->infoPanel, c.scale), c.panel);
        // The font is truncated the same way: 13 × 0.5 = 6.5 gives 6, and 19 × 0.75 = 14.25 gives
        // 14.
        EXPECT_EQ(static_cast<int>(c.spec->layout.fontSize * static_cast<double>(c.scale)), c.font);
    }
    for (const auto& family : kFamilies) {
        // Ties the kFamilies table to the live specs, so the two cannot drift apart.
        EXPECT_EQ(family.spec->infoPanel, family.infoPanel) << family.name;
        EXPECT_EQ(family.spec->layout.fontSize, family.fontSize) << family.name;
    }
}

TEST(CompactLayouts, KeysAndClicksWhereThePartsPlaceThem)
{
    struct Slot {
        int deviceType;
        int slot;
        int id;
        RECT rect;
    };
    // A slot number is h + k - 1 and its id is 99 + k. For example, Kemro (h 16) slot 91 is key 76
    // with id 175, and Drusk slot 81 is its last key, 66, with id 165.
    const Slot slots[] = {
        {71, 17, 100, {229, 184, 273, 230}},  {73, 100, 183, {881, 408, 925, 452}},
        {78, 17, 100, {351, 289, 415, 352}},  {76, 100, 183, {1320, 610, 1385, 675}},
        {82, 16, 100, {229, 172, 274, 219}},  {84, 99, 183, {882, 408, 925, 452}},
        {81, 91, 175, {378, 408, 422, 452}},  {81, 93, 177, {621, 408, 665, 452}},
        {81, 95, 179, {709, 408, 753, 452}},  {91, 17, 100, {229, 172, 274, 219}},
        {95, 16, 100, {229, 172, 274, 219}},  {93, 98, 181, {882, 408, 925, 452}},
        {97, 97, 181, {882, 408, 925, 452}},  {102, 17, 100, {229, 200, 274, 247}},
        {106, 16, 100, {229, 200, 274, 247}}, {104, 84, 167, {881, 379, 924, 423}},
        {108, 83, 167, {881, 379, 924, 423}}, {112, 16, 100, {197, 182, 248, 235}},
        {114, 81, 165, {914, 394, 965, 447}}, {121, 17, 100, {239, 194, 281, 236}},
        {123, 101, 184, {875, 407, 918, 449}},
    };
    // Throws for a DeviceType outside every compact block, and gtest reports the exception as a
    // failure.
    auto familyOf = [](int deviceType) -> const Family& {
        for (const auto& family : kFamilies)
            if (deviceType >= family.first && deviceType < family.first + 4)
                return family;
        throw std::logic_error("no compact family");
    };
    for (const auto& s : slots) {
        MainItems items = Fill(familyOf(s.deviceType), s.deviceType);
        EXPECT_EQ(items[s.slot].Id, s.id) << s.deviceType << " slot " << s.slot;
        EXPECT_EQ(items[s.slot].Rect, s.rect) << s.deviceType << " slot " << s.slot;
    }

    struct Click {
        int deviceType;
        POINT point;
        int key; // 0: no item at all
    };
    // These pin the edges. On Yelk, (273, 200) is key 1's right edge and expects key 2, and (250,
    // 230) is its bottom edge and expects key 17, so right and bottom edges belong to the
    // neighbour. Pairs such as (662, 420) and (663, 420) straddle a boundary between two keys.
    const Click clicks[] = {
        {71, {273, 200}, 2},  {71, {250, 230}, 17}, {71, {663, 420}, 79}, {71, {662, 420}, 78},
        {71, {925, 250}, 31}, {71, {924, 200}, 0},  {71, {926, 300}, 0},  {82, {290, 430}, 74},
        {82, {422, 430}, 77}, {82, {883, 250}, 29}, {82, {280, 200}, 0},  {82, {300, 224}, 0},
        {82, {926, 200}, 0},  {94, {337, 200}, 3},  {98, {300, 276}, 31}, {94, {926, 300}, 44},
        {98, {926, 200}, 0},  {94, {926, 430}, 0},  {98, {250, 224}, 0},  {94, {280, 200}, 0},
        {101, {274, 220}, 2}, {108, {260, 247}, 16}, {101, {882, 300}, 44}, {108, {925, 260}, 0},
        {111, {248, 200}, 2}, {113, {200, 235}, 16}, {111, {965, 250}, 29}, {114, {966, 300}, 42},
        {111, {965, 200}, 0}, {112, {964, 360}, 0},  {121, {281, 200}, 2},  {121, {260, 236}, 17},
        {122, {513, 420}, 78}, {122, {514, 420}, 79}, {124, {918, 250}, 31}, {121, {918, 200}, 0},
        {123, {917, 300}, 0},
    };
    for (const auto& c : clicks) {
        MainItems items = Fill(familyOf(c.deviceType), c.deviceType);
        SCOPED_TRACE(std::to_string(c.deviceType) + " (" + std::to_string(c.point.x) + ", " +
                     std::to_string(c.point.y) + ")");
        if (c.key) {
            EXPECT_EQ(KeyAt(items, c.point), c.key);
        } else {
            EXPECT_EQ(ItemAt(items, c.point), nullptr);
        }
    }

    // Slot h + k - 1 again: Yelk slot 61 is key 45, Drusk slot 16 is key 1, and Kemro slot 60 is
    // key 45.
    EXPECT_EQ(Fill(kFamilies[0], 71)[61].LabelFor("en-US"), L"\\");
    EXPECT_EQ(Fill(kFamilies[7], 111)[16].LabelFor("en-US"), L"ESC");
    EXPECT_EQ(Fill(kFamilies[2], 81)[60].LabelFor("en-US"), L"Caps Lock");
}

TEST(CompactLayouts, SVariantsCloseTheBacklightGap)
{
    struct Case {
        int family; // index into kFamilies
        POINT backlight; // where the backlight button stands on the full variant
        // Zero ends the list early for families without a rapid-trigger button.
        int moved[5];    // the buttons after it, left to right
    };
    const Case cases[] = {
        {0, {430, 100}, {kReadAllButton, kReadCountersButton, kFirmwareButton, kRapidTriggerButton, kLanguageButton}},
        {8, {430, 100}, {kReadAllButton, kReadCountersButton, kFirmwareButton, kRapidTriggerButton, kLanguageButton}},
        {1, {650, 150}, {kReadAllButton, kReadCountersButton, kFirmwareButton, kRapidTriggerButton, kLanguageButton}},
        {4, {462, 100}, {kReadAllButton, kReadCountersButton, kFirmwareButton, kLanguageButton, 0}},
    };
    for (const auto& c : cases) {
        const Family& family = kFamilies[c.family];
        SCOPED_TRACE(family.name);
        MainItems full = Fill(family, family.first);
        // first + 2 is an S variant.
        MainItems s = Fill(family, family.first + 2);
        EXPECT_EQ(IdAt(full, c.backlight), kBacklightButton);
        // On the S variant, the read-all button takes over the point where the full variant's
        // backlight button stands.
        EXPECT_EQ(IdAt(s, c.backlight), kReadAllButton);
        // Each moved button takes its left neighbour's place on the full toolbar.
        int left = kBacklightButton;
        for (int id : c.moved) {
            if (!id)
                break;
            // The chain shifts by one place: read-all takes backlight's rect, read-counters takes
            // read-all's, and so on to the language button.
            EXPECT_EQ(ById(s, id).Rect, ById(full, left).Rect) << id;
            left = id;
        }
    }
    // The Parts' own numbers for the unequal edges.
    MainItems yelkS = Fill(kFamilies[0], 72);
    // Exact S-variant rectangles, including captions, which the loop above does not check.
    EXPECT_EQ(ById(yelkS, kReadAllButton).Rect, (RECT{428, 92, 518, 128}));
    EXPECT_EQ(ById(yelkS, kCompactRapidTriggerCaption).Rect, (RECT{720, 101, 811, 130}));
    MainItems kemroS = Fill(kFamilies[2], 83);
    EXPECT_EQ(ById(kemroS, kReadCountersCaption).Rect, (RECT{565, 103, 655, 132}));
    MainItems xunoS = Fill(kFamilies[1], 77);
    EXPECT_EQ(ById(xunoS, kCompactRapidTriggerCaption).Rect, (RECT{1080, 151, 1216, 195}));
    EXPECT_EQ(ById(xunoS, kLanguageButton).Rect, (RECT{1227, 138, 1362, 192}));

    // A layout without moves is left as it was filled.
    const LayoutRow head[] = {{95, {1, 2, 3, 4}}};
    // A hand-made spec with one head row and no moves, filled with S DeviceType 72, keeps its
    // rect. So closing the gap depends on the spec, not on the DeviceType alone.
    const MainLayoutSpec other{{.head = head, .keys = {}, .missing = MissingSlot::Keep}, {}};
    MainItems items{};
    FillMainLayout(other, 72, items);
    EXPECT_EQ(items[0].Rect, (RECT{1, 2, 3, 4}));
}

} // namespace
