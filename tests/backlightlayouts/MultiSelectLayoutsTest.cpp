// The multi-key selection's layouts: which DeviceType gets which, and for
// every key-layout group its four frame items, keys 1..N by item id, the
// canvas it stays inside, and the two groups whose keys stand elsewhere than
// in the backlight settings dialog (Mipo, Yelk), row by row.
#include "app/backlight/MultiSelectIds.h"
#include "app/backlight/layouts/BacklightLayouts.h"
#include "app/backlight/layouts/MipoBacklightKeys.h"
#include "app/backlight/layouts/MultiSelectLayouts.h"
#include "app/backlight/layouts/YelkBacklightKeys.h"
#include "app/data/DeviceModels.h"
#include "tests/support/LayoutChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

using namespace backlight;
namespace ids = multiselect;

namespace {

using Items = std::array<KeyItem, kMultiSelectSlots>;

// Maps a device type to the name of its layout, or to "none" when MultiSelectLayoutFor returns
// null, so the boundary table below can compare out-of-range types as plain strings.
std::string NameFor(int deviceType)
{
    const MultiSelectLayout* layout = MultiSelectLayoutFor(deviceType);
    return layout ? layout->name : "none";
}

// Searches AllMultiSelectLayouts by exact strcmp match; an unknown name throws runtime_error
// carrying the name, which fails the calling test rather than dereferencing nothing.
const MultiSelectLayout& Named(const char* name)
{
    for (const MultiSelectLayout* layout : AllMultiSelectLayouts())
        if (std::strcmp(layout->name, name) == 0)
            return *layout;
    throw std::runtime_error(name);
}

// Starts from value-initialised items and lets FillMultiSelectLayout write them; the key count it
// returns is dropped here, so tests that need it call the fill directly.
Items Filled(const MultiSelectLayout& layout)
{
    Items items{};
    FillMultiSelectLayout(layout, items);
    return items;
}

using layoutcheck::Overlap;

// Shifts top and bottom by dy and leaves left and right alone, e.g. {172, 56, 216, 101} moved by
// 43 becomes {172, 99, 216, 144}.
RECT Moved(const RECT& r, int dy) { return {r.left, r.top + dy, r.right, r.bottom + dy}; }

} // namespace

// Types below the first family fall into Tullo, types past Nerva's range get no layout, and
// INT_MIN and INT_MAX check that extreme inputs neither wrap nor pick a layout.
TEST(MultiSelectLayoutFor, BoundsTakeTheNextFamilyUp)
{
    // The pairs sit on both sides of each change, e.g. 14 is still Tullo while 15 is Quor, and 144
    // is still Nerva while 145 is none.
    const std::pair<int, const char*> cases[] = {
        {INT_MIN, "Tullo"}, {0, "Tullo"},   {9, "Tullo"},   {10, "Tullo"},  {14, "Tullo"},  {15, "Quor"},
        {20, "Quor"},       {25, "Mipo"},   {34, "Mipo"},   {35, "Wemi"},   {45, "Vask"},   {60, "Vask"},
        {65, "Yelk"},       {74, "Yelk"},   {75, "Xuno"},   {78, "Xuno"},   {79, "Kemro"},  {80, "Kemro"},
        {85, "Jarv"},       {98, "Jarv"},   {99, "Glent"},  {109, "Drusk"}, {115, "Oska"},  {125, "Prill"},
        {135, "Nerva"},     {144, "Nerva"}, {145, "none"},  {INT_MAX, "none"},
    };
    // The type is streamed into the failure message so that a mismatch names its input.
    for (const auto& [type, name] : cases)
        EXPECT_EQ(NameFor(type), name) << type;
}

// All 80 types: exactly the model's keys, the same items for every variant.
TEST(MultiSelectLayoutFor, EveryModelGetsItsOwnKeyCount)
{
    // For each family, its first type must yield a layout whose fill returns exactly KeyCount, and
    // every further variant must yield the very same pointer, not merely an equal layout.
    for (const ModelFamily& family : kModelFamilies) {
        const MultiSelectLayout* layout = MultiSelectLayoutFor(family.FirstType);
        // ASSERT stops here because the next lines dereference the layout.
        ASSERT_NE(layout, nullptr) << family.Name;
        Items items{};
        EXPECT_EQ(FillMultiSelectLayout(*layout, items), family.KeyCount) << family.Name;
        for (int type = family.FirstType + 1; type < family.FirstType + kVariantsPerFamily; ++type)
            EXPECT_EQ(MultiSelectLayoutFor(type), layout) << type;
    }
}

// Parameterised over every layout; the instantiation below supplies one instance per group.
class MultiSelectMember : public ::testing::TestWithParam<const MultiSelectLayout*> {};

// Slots 0 to 3 are the frame items in a fixed order, with rectangles taken from the layout's
// canvas; keys come only after them.
TEST_P(MultiSelectMember, FrameItemsComeFirstWithTheirTexts)
{
    const MultiSelectLayout& layout = *GetParam();
    const Items items = Filled(layout);
    const MultiSelectCanvas& canvas = *layout.canvas;
    struct Expected {
        int id;
        RECT rect;
        bool textOnly;
        const wchar_t* zh;
        const wchar_t* en;
    };
    // Title and caption are text-only, and the close box carries no label in either language.
    const Expected expected[] = {
        {ids::kCloseBox, canvas.closeBox, false, L"", L""},
        {ids::kSetColorButton, canvas.setColorButton, false, L"设置", L"Set Color"},
        {ids::kTitle, canvas.title, true, L"多键设置面板", L"Set Multi Key"},
        {ids::kSetColorCaption, canvas.setColorCaption, true, L"设置", L"Set Color"},
    };
    for (std::size_t slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        // Every frame item has KeyNumber -1, since it is no key, and the same "tip" under zh-CN.
        KeyItem item = items[slot];
        EXPECT_EQ(item.Id, expected[slot].id);
        EXPECT_EQ(item.Rect, expected[slot].rect);
        EXPECT_EQ(item.TextOnly, expected[slot].textOnly);
        EXPECT_EQ(item.LabelFor("zh-CN"), expected[slot].zh);
        EXPECT_EQ(item.LabelFor("en-US"), expected[slot].en);
        EXPECT_EQ(item.TipFor("zh-CN"), L"tip");
        EXPECT_EQ(item.KeyNumber, -1);
        // Text-only items take the canvas font size; the button and close box are fixed at 13.
        EXPECT_EQ(item.FontSize, item.TextOnly ? canvas.fontSize : 13);
    }
    EXPECT_EQ(canvas.fontSize, canvas.picture->fontSize) << "13 on the small and large canvases, 19 on the 1.5x ones";
}

// Slots with Id <= 0 are unused and must keep the default rect {-1, -1, -1, -1} and KeyNumber -1;
// all other slots count as live.
TEST_P(MultiSelectMember, KeysOneToNByIdThenDefaults)
{
    const MultiSelectLayout& layout = *GetParam();
    Items items{};
    const int keys = FillMultiSelectLayout(layout, items);
    int live = 0;
    for (KeyItem& item : items) {
        if (item.Id <= 0) {
            EXPECT_EQ(item.Rect, (RECT{-1, -1, -1, -1}));
            EXPECT_EQ(item.KeyNumber, -1);
            continue;
        }
        ++live;
        // Live items without a positive KeyNumber are the four frame items, which the previous
        // test covers.
        if (item.KeyNumber <= 0)
            continue;
        // A key's id is KeyItemId of its number, its label is the same in both languages, and its
        // tip exists for zh-CN only.
        EXPECT_EQ(item.Id, KeyItemId(item.KeyNumber));
        EXPECT_FALSE(item.LabelFor("en-US").empty()) << item.KeyNumber;
        EXPECT_EQ(item.LabelFor("zh-CN"), item.LabelFor("en-US")) << item.KeyNumber;
        EXPECT_FALSE(item.TipFor("zh-CN").empty()) << item.KeyNumber;
        EXPECT_EQ(item.Tip.count("en-US"), 0u) << "tips are kept in Chinese only";
    }
    // Four frame items plus one item per key counted by the fill.
    EXPECT_EQ(live, keys + 4);
    // Keys 1 to the count must all be found and the count plus one must not, so numbering has no
    // gaps and ends at the count.
    for (int key = 1; key <= keys; ++key)
        EXPECT_NE(FindKey(items, key), nullptr) << key;
    EXPECT_EQ(FindKey(items, keys + 1), nullptr);
    EXPECT_EQ(items[kMultiSelectSlots - 1].Id, -1) << "no layout reaches the last slot";
}

TEST_P(MultiSelectMember, StaysOnItsCanvasWithoutOverlaps)
{
    const MultiSelectLayout& layout = *GetParam();
    const Items items = Filled(layout);
    const int width = layout.canvas->picture->width;
    const int height = layout.canvas->picture->height;
    for (const KeyItem& item : items) {
        if (item.Id <= 0)
            continue;
        // Each edge keeps at least 6 px clear of the picture's right and bottom.
        EXPECT_TRUE(item.Rect.left >= 0 && item.Rect.top >= 0 && item.Rect.right + 6 <= width &&
                    item.Rect.bottom + 6 <= height)
            << item.Id << " leaves the canvas or reaches the sizing strips";
        for (const KeyItem& other : items) {
            // Comparing addresses checks each unordered pair once and skips the item itself; the
            // only allowed overlap is the caption (slot 3) over the button (slot 1).
            if (&other < &item && other.Id > 0 && Overlap(item.Rect, other.Rect)) {
                EXPECT_TRUE(item.Id == ids::kSetColorCaption && other.Id == ids::kSetColorButton)
                    << item.Id << " overlaps " << other.Id;
            }
        }
    }
    // The close box the picture shows lies inside the close box's hot area.
    const RECT face = layout.canvas->picture->frame.closeBox;
    // The hot rect must fully contain the drawn close box, edge by edge.
    const RECT hot = layout.canvas->closeBox;
    EXPECT_TRUE(face.left >= hot.left && face.top >= hot.top && face.right <= hot.right && face.bottom <= hot.bottom);
}

// Test names come from each layout's name, so a failure names its group.
INSTANTIATE_TEST_SUITE_P(EveryGroup, MultiSelectMember,
                         ::testing::ValuesIn(AllMultiSelectLayouts().begin(), AllMultiSelectLayouts().end()),
                         [](const auto& info) { return std::string(info.param->name); });

// Places, names and tips the groups are known by, by item id.
TEST(MultiSelectKeys, KnownPlacesNamesAndTips)
{
    // Label and tip may differ, e.g. Tullo key 73 is labelled LMenu with the tip RightApp.
    struct Case {
        const char* group;
        int key;
        RECT rect;
        const wchar_t* label;
        const wchar_t* tip;
    };
    const Case cases[] = {
        {"Tullo", 89, {1003, 105, 1046, 150}, L"PreviousTrack", L"PreviousTrack"},
        {"Tullo", 90, {1050, 105, 1093, 150}, L"NextTrack", L"NextTrack"},
        {"Tullo", 108, {1097, 302, 1140, 392}, L"KPEnter", L"KPEnter"},
        {"Tullo", 73, {689, 349, 741, 395}, L"LMenu", L"RightApp"},
        {"Quor", 95, {1097, 210, 1140, 300}, L"KP+", L"KP+"},
        {"Quor", 75, {810, 107, 853, 152}, L"PrtScreen", L"PrintScreen"},
        {"Mipo", 81, {1038, 99, 1080, 143}, L"PrtScreen", L"PrintScreen"},
        {"Mipo", 73, {733, 382, 775, 427}, L"Ctrl", L"RCtrl"},
        {"Wemi", 14, {836, 99, 878, 146}, L"Program", L"Program"},
        {"Wemi", 92, {707, 352, 749, 397}, L"Fn", L"RWin"},
        {"Vask", 1, {211, 105, 255, 150}, L"Esc", L"Esc"},
        {"Vask", 87, {1002, 349, 1045, 394}, L"Right", L"Right"},
        {"Yelk", 80, {562, 346, 602, 389}, L"RFn", L"RFn"},
        {"Xuno", 30, {970, 259, 1096, 320}, L"BackSpace", L"BackSpace"},
        {"Kemro", 76, {233, 346, 273, 389}, L"LFn", L"LFn"},
        {"Jarv", 78, {564, 346, 604, 389}, L"Fn", L"App"},
        {"Glent", 15, {737, 139, 777, 179}, L"~", L"~"},
        {"Drusk", 1, {49, 120, 96, 169}, L"ESC", L"ESC"},
        {"Oska", 79, {370, 346, 482, 386}, L"Space", L"Space"},
        {"Prill", 83, {840, 311, 881, 353}, L"Up", L"Up"},
        {"Nerva", 90, {1523, 188, 1582, 249}, L"NextTrack", L"NextTrack"},
        {"Nerva", 108, {1586, 459, 1645, 581}, L"KPEnter", L"KPEnter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " key " + std::to_string(c.key));
        // Each case refills its group afresh; a key missing from the layout stops the case at the
        // ASSERT before it is dereferenced.
        Items items = Filled(Named(c.group));
        KeyItem* item = FindItem(items, KeyItemId(c.key));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Rect, c.rect);
        EXPECT_EQ(item->LabelFor("en-US"), c.label);
        EXPECT_EQ(item->TipFor("zh-CN"), c.tip);
    }
}

TEST(MultiSelectKeys, TheHundredAndEightKeyPictureSkipsTheSlotAfterKey89AndNervaDoesNot)
{
    // Key k sits at slot k + 3 up to key 89 at slot 92; slot 93 stays empty, so from key 90 on
    // each key sits at k + 4 and slot 112 holds id 207.
    const Items tullo = Filled(Named("Tullo"));
    EXPECT_EQ(tullo[92].KeyNumber, 89);
    EXPECT_EQ(tullo[93].Id, -1);
    EXPECT_EQ(tullo[94].KeyNumber, 90);
    EXPECT_EQ(tullo[112].Id, 207);
    // Nerva has no gap: keys 1 to 108 fill slots 4 to 111, and slot 112 stays -1.
    const Items nerva = Filled(Named("Nerva"));
    for (int key = 1; key <= 108; ++key)
        EXPECT_EQ(nerva[static_cast<std::size_t>(key + 3)].KeyNumber, key);
    EXPECT_EQ(nerva[112].Id, -1);
}

// Mipo's picture stands 43 px lower than the backlight dialog's, and its
// number row ends 1 px further left from key 22 on: every key checked.
TEST(MultiSelectKeys, MipoIsTheBacklightPictureMovedDown)
{
    Items items = Filled(Named("Mipo"));
    for (int key = 1; key <= 103; ++key) {
        // The table is zero-based, so key k is entry k - 1.
        const RECT backlightRect = kMipoBacklightKeys[static_cast<std::size_t>(key - 1)].rect;
        RECT expected = Moved(backlightRect, 43);
        // Key 22 only loses 1 px on its right; keys 23 to 27 shift 1 px left on both sides,
        // keeping their widths.
        if (key >= 22 && key <= 27) {
            expected.right -= 1;
            if (key >= 23)
                expected.left -= 1;
        }
        EXPECT_EQ(FindKey(items, key)->Rect, expected) << key;
    }
    // Absolute values catch the table and the layout changing together, which the relative checks
    // above would miss.
    EXPECT_EQ(FindKey(items, 1)->Rect, (RECT{172, 99, 216, 144}));
    EXPECT_EQ(FindKey(items, 27)->Rect, (RECT{768, 193, 858, 237}));
    EXPECT_EQ(FindKey(items, 77)->Rect, (RECT{887, 397, 930, 442}));
    EXPECT_EQ(FindKey(items, 103)->Rect, (RECT{1038, 336, 1080, 426}));
}

// Yelk's keys keep the backlight dialog's widths; the rows below the
// function row stand in bands of their own: every key checked.
TEST(MultiSelectKeys, YelkKeepsItsWidthsInBandsOfItsOwn)
{
    // A run of keys first..last that share one top and bottom.
    struct Band {
        int first;
        int last;
        int top;
        int bottom;
    };
    // The second band starts at 168, where the first band ends; each later band starts 4 px below
    // the one before.
    const Band bands[] = {{1, 16, 123, 168},  {17, 31, 168, 209},  {32, 46, 213, 253},
                          {47, 60, 257, 297}, {61, 74, 301, 342}, {75, 84, 346, 389}};
    Items items = Filled(Named("Yelk"));
    for (const Band& band : bands)
        for (int key = band.first; key <= band.last; ++key) {
            const RECT backlightRect = kYelkBacklightKeys[static_cast<std::size_t>(key - 1)].rect;
            // Left and right come from the backlight table, top and bottom from the band.
            EXPECT_EQ(FindKey(items, key)->Rect, (RECT{backlightRect.left, band.top, backlightRect.right, band.bottom}))
                << key;
        }
    EXPECT_EQ(FindKey(items, 59)->Rect, (RECT{646, 257, 734, 297}));
    // Key 78 spans 261 px, its backlight width kept.
    EXPECT_EQ(FindKey(items, 78)->Rect, (RECT{253, 346, 514, 389}));
}
