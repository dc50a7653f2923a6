// The backlight settings dialog's layouts: which DeviceType gets which, and
// for every key-layout group its frame, keys 1..N by item id, the canvas it
// stays inside and the places the group's picture is known by.
#include "app/backlight/BacklightIds.h"
#include "app/backlight/layouts/BacklightLayouts.h"
#include "app/backlight/layouts/MipoBacklightKeys.h"
#include "app/backlight/layouts/QuorBacklightKeys.h"
#include "app/backlight/layouts/VaskBacklightKeys.h"
#include "app/backlight/layouts/WemiBacklightKeys.h"
#include "app/backlight/layouts/XunoBacklightKeys.h"
#include "app/data/DeviceModels.h"
#include "tests/support/LayoutChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <cstring>
#include <string>
#include <vector>

using namespace backlight;

namespace {

using Items = std::array<KeyItem, kBacklightSlots>;

std::string NameFor(int deviceType)
{
    const BacklightLayout* layout = BacklightLayoutFor(deviceType);
    // A type with no layout shows up as "none".
    return layout ? layout->name : "none";
}

using layoutcheck::Overlap;

const BacklightLayout& Named(const char* name)
{
    // This is a linear search by name. An unknown name throws runtime_error, which fails the test.
    for (const BacklightLayout* layout : AllBacklightLayouts())
        if (std::strcmp(layout->name, name) == 0)
            return *layout;
    throw std::runtime_error(name);
}

} // namespace

TEST(BacklightLayoutFor, BoundsTakeTheNextFamilyUp)
{
    // Each pair sits at a family boundary, such as 14 for Tullo and 15 for Quor. Anything at or
    // below 14, down to INT_MIN, gets Tullo, and anything from 145 up gets no layout.
    const std::pair<int, const char*> cases[] = {
        {INT_MIN, "Tullo"}, {-1, "Tullo"},  {0, "Tullo"},   {9, "Tullo"},   {14, "Tullo"},  {15, "Quor"},
        {17, "Quor"},       {24, "Quor"},   {25, "Mipo"},   {34, "Mipo"},   {35, "Wemi"},   {44, "Wemi"},
        {45, "Vask"},       {58, "Vask"},   {64, "Vask"},   {65, "Yelk"},   {74, "Yelk"},   {75, "Xuno"},
        {78, "Xuno"},       {79, "Kemro"},  {84, "Kemro"},  {85, "Jarv"},   {98, "Jarv"},   {99, "Glent"},
        {108, "Glent"},     {109, "Drusk"}, {114, "Drusk"}, {115, "Oska"},  {124, "Oska"},  {125, "Prill"},
        {134, "Prill"},     {135, "Nerva"}, {144, "Nerva"}, {145, "none"},  {INT_MAX, "none"},
    };
    for (const auto& [type, name] : cases)
        EXPECT_EQ(NameFor(type), name) << type;
}

// All 80 types: the layout shows exactly the model's keys, and every variant
// of a family gets the same items.
TEST(BacklightLayoutFor, EveryModelGetsItsOwnKeyCount)
{
    for (const ModelFamily& family : kModelFamilies) {
        Items first{};
        ASSERT_NE(BacklightLayoutFor(family.FirstType), nullptr) << family.Name;
        // FillBacklightLayout returns the number of keys it wrote, which must equal the family's
        // KeyCount.
        EXPECT_EQ(FillBacklightLayout(*BacklightLayoutFor(family.FirstType), first), family.KeyCount) << family.Name;
        // Every other variant of the family must map to the very same layout pointer.
        for (int type = family.FirstType + 1; type < family.FirstType + kVariantsPerFamily; ++type)
            EXPECT_EQ(BacklightLayoutFor(type), BacklightLayoutFor(family.FirstType)) << type;
    }
}

class BacklightLayoutMember : public ::testing::TestWithParam<const BacklightLayout*> {
protected:
    void SetUp() override
    {
        // Each parameter is one layout, and its items are filled anew for every test. keyCount is
        // the count returned by the fill.
        layout = GetParam();
        keyCount = FillBacklightLayout(*layout, items);
    }

    const BacklightLayout* layout = nullptr;
    Items items{};
    int keyCount = 0;
};

TEST_P(BacklightLayoutMember, FrameComesFirstInSlotOrder)
{
    // The eight buttons, then their captions (the title over the close box).
    const std::array<int, 16> ids{kCloseBox, kReadButton, kDefaultButton, kWriteButton, kCancelButton, kOkButton,
                                  kSetAllButton, kMultiKeyButton, kTitle, kReadButton, kDefaultButton, kWriteButton,
                                  kCancelButton, kOkButton, kSetAllButton, kMultiKeyButton};
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(items[slot].Id, ids[slot]);
        // Slots 0 to 7 are buttons and the close box, and slots 8 to 15 are text-only captions. No
        // frame item carries a key number.
        EXPECT_EQ(items[slot].TextOnly, slot >= 8);
        EXPECT_EQ(items[slot].KeyNumber, -1);
        if (slot >= 8) {
            // The captions take their font size from the layout's canvas.
            EXPECT_EQ(items[slot].FontSize, layout->canvas->fontSize);
        }
    }
    // The captions lie on their buttons, so the whole face acts as the button.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_TRUE(Overlap(items[1 + i].Rect, items[9 + i].Rect)) << items[1 + i].Id;
    EXPECT_EQ(items[8].Label["en-US"], L"BackLight Settings");
    EXPECT_EQ(items[15].Label["en-US"], L"Multi Key");
    EXPECT_EQ(items[15].Label["zh-CN"], L"多键设置");
}

// Keys are found by id and key number, never by slot: Nerva leaves the slot
// after key 89 unwritten.
TEST_P(BacklightLayoutMember, KeysOneToNByIdThenDefaults)
{
    ASSERT_GT(keyCount, 0);
    // Starting at 15, the last frame slot, forces key 1 into slot 16 or later.
    int lastSlot = 15;
    for (int key = 1; key <= keyCount; ++key) {
        const KeyItem* item = FindItem(items, KeyItemId(key));
        ASSERT_NE(item, nullptr) << key;
        EXPECT_EQ(item->KeyNumber, key);
        EXPECT_FALSE(item->TextOnly);
        // The item's slot is recovered from its offset within the array.
        const int slot = static_cast<int>(item - items.data());
        EXPECT_GT(slot, lastSlot) << "keys follow in key-number order";
        lastSlot = slot;
    }
    // No item exists for the key after the last one.
    EXPECT_EQ(FindItem(items, KeyItemId(keyCount + 1)), nullptr);
    int live = 0;
    for (const KeyItem& item : items)
        live += item.Id > 0 ? 1 : 0;
    // Counting ids above 0 gives the 16 frame items plus one item per key.
    EXPECT_EQ(live, 16 + keyCount);
    // Every slot after the last key holds the default value, with id -1 and all four edges -1.
    for (std::size_t slot = static_cast<std::size_t>(lastSlot) + 1; slot < items.size(); ++slot) {
        EXPECT_EQ(items[slot].Id, -1);
        EXPECT_EQ(items[slot].Rect, (RECT{-1, -1, -1, -1}));
    }
}

TEST_P(BacklightLayoutMember, StaysOnItsCanvasWithoutOverlaps)
{
    // Every item must end at least 6 pixels short of the canvas's right and bottom edges.
    constexpr int kSizingStrip = 6;
    const BacklightCanvas& canvas = *layout->canvas;
    std::vector<const KeyItem*> keys;
    std::vector<const KeyItem*> frame;
    for (const KeyItem& item : items) {
        if (item.Id <= 0)
            continue;
        EXPECT_GE(item.Rect.left, 0) << item.Id;
        EXPECT_GE(item.Rect.top, 0) << item.Id;
        EXPECT_LE(item.Rect.right + kSizingStrip, canvas.width) << item.Id;
        EXPECT_LE(item.Rect.bottom + kSizingStrip, canvas.height) << item.Id;
        EXPECT_LT(item.Rect.left, item.Rect.right) << item.Id;
        EXPECT_LT(item.Rect.top, item.Rect.bottom) << item.Id;
        (item.KeyNumber > 0 ? keys : frame).push_back(&item);
    }
    // Keys are checked pairwise against each other and against every frame item. Frame items are
    // not checked against each other, since captions lie on their buttons.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            EXPECT_FALSE(Overlap(keys[i]->Rect, keys[j]->Rect)) << keys[i]->KeyNumber << " " << keys[j]->KeyNumber;
        for (const KeyItem* other : frame)
            EXPECT_FALSE(Overlap(keys[i]->Rect, other->Rect)) << keys[i]->KeyNumber << " " << other->Id;
    }
}

// The first seven groups store only number and rectangle on a key; the later
// ones also its name in both languages and a tip, and labels and tips on
// the frame.
TEST_P(BacklightLayoutMember, NamesOnlyWhereTheGroupKeepsThem)
{
    // Whether keys carry names comes from the group's spec. In a named group, each key's Chinese
    // label equals its English one and it has a non-empty Chinese tip.
    const bool named = layout->spec.keyFields.labels;
    for (const KeyItem& item : items) {
        if (item.KeyNumber <= 0)
            continue;
        ASSERT_EQ(item.Label.count("zh-CN"), named ? 1u : 0u) << item.KeyNumber;
        if (!named)
            continue;
        EXPECT_FALSE(item.Label.at("zh-CN").empty());
        EXPECT_EQ(item.Label.at("zh-CN"), item.Label.at("en-US"));
        EXPECT_FALSE(item.Tip.at("zh-CN").empty());
    }
    // Slot 7 is the multi-key button, and only named groups give it an English label.
    EXPECT_EQ(items[7].Label.count("en-US"), named ? 1u : 0u);
    if (named) {
        EXPECT_EQ(items[7].Label["en-US"], L"MultiKey");
        EXPECT_EQ(items[0].Label["zh-CN"], L"");
        EXPECT_EQ(items[8].Tip["zh-CN"], L"tip");
    }
}

// The test name is each layout's name, so those names must be unique and usable as test names.
INSTANTIATE_TEST_SUITE_P(EveryGroup, BacklightLayoutMember, ::testing::ValuesIn(AllBacklightLayouts().begin(),
                                                                                 AllBacklightLayouts().end()),
                         [](const auto& info) { return std::string(info.param->name); });

namespace {

struct KeyPlace {
    const char* group;
    int key;
    RECT rect;
};

} // namespace

// The places each group's picture is known by: widest and tallest keys,
// keys out of line with their rows, the last key of a row.
TEST(BacklightLayoutKeys, KnownPlaces)
{
    // These are the expected rectangles, stored as left, top, right, bottom.
    const KeyPlace places[] = {
        {"Tullo", 1, {113, 105, 157, 150}},    {"Tullo", 70, {284, 349, 573, 395}},
        {"Tullo", 86, {857, 349, 900, 394}},   {"Tullo", 99, {1097, 208, 1140, 298}},
        {"Tullo", 106, {956, 349, 1046, 392}}, {"Tullo", 108, {1097, 302, 1140, 392}},
        {"Quor", 84, {857, 304, 900, 347}},    {"Quor", 95, {1097, 210, 1140, 300}},
        {"Quor", 102, {956, 351, 1046, 394}},  {"Quor", 104, {1097, 304, 1140, 394}},
        {"Mipo", 1, {172, 56, 216, 101}},      {"Mipo", 21, {494, 150, 535, 194}},
        {"Mipo", 74, {839, 305, 883, 350}},    {"Mipo", 77, {887, 354, 930, 399}},
        {"Mipo", 78, {900, 56, 942, 100}},     {"Mipo", 103, {1038, 293, 1080, 383}},
        {"Wemi", 15, {905, 99, 947, 146}},     {"Wemi", 54, {1044, 211, 1086, 305}},
        {"Wemi", 83, {853, 313, 895, 358}},    {"Wemi", 90, {363, 352, 657, 397}},
        {"Wemi", 96, {899, 360, 941, 405}},    {"Wemi", 99, {1044, 305, 1086, 397}},
        {"Vask", 1, {211, 105, 255, 150}},     {"Vask", 22, {578, 161, 619, 204}},
        {"Vask", 70, {382, 349, 671, 395}},    {"Vask", 84, {955, 302, 998, 345}},
        {"Vask", 87, {1002, 349, 1045, 394}},  {"Yelk", 5, {261, 123, 301, 168}},
        {"Yelk", 6, {305, 123, 344, 168}},     {"Yelk", 78, {253, 348, 514, 391}},
        {"Yelk", 84, {738, 348, 778, 391}},    {"Xuno", 6, {451, 194, 511, 255}},
        {"Xuno", 7, {515, 194, 576, 255}},     {"Xuno", 73, {1036, 454, 1096, 515}},
        {"Xuno", 78, {374, 519, 774, 580}},    {"Xuno", 83, {1035, 519, 1096, 580}},
        {"Kemro", 1, {82, 111, 125, 156}},     {"Kemro", 77, {277, 346, 472, 389}},
        {"Kemro", 84, {737, 346, 777, 389}},   {"Jarv", 72, {737, 301, 777, 342}},
        {"Jarv", 76, {254, 346, 516, 389}},    {"Jarv", 78, {564, 346, 604, 389}},
        {"Glent", 1, {84, 139, 124, 179}},     {"Glent", 15, {737, 139, 777, 179}},
        {"Glent", 68, {737, 317, 777, 360}},   {"Drusk", 1, {49, 120, 96, 169}},
        {"Drusk", 54, {682, 278, 761, 326}},   {"Drusk", 66, {766, 330, 813, 380}},
        {"Oska", 78, {255, 346, 367, 386}},    {"Oska", 79, {370, 346, 482, 386}},
        {"Oska", 85, {731, 346, 771, 386}},    {"Prill", 54, {1020, 220, 1061, 304}},
        {"Prill", 83, {840, 311, 881, 353}},   {"Prill", 97, {884, 355, 925, 397}},
        {"Prill", 100, {1020, 306, 1061, 392}}, {"Nerva", 1, {229, 188, 290, 249}},
        {"Nerva", 70, {466, 522, 857, 581}},   {"Nerva", 89, {1460, 188, 1519, 249}},
        {"Nerva", 90, {1523, 188, 1582, 249}}, {"Nerva", 106, {1397, 522, 1519, 581}},
        {"Nerva", 108, {1586, 459, 1645, 581}},
    };
    for (const KeyPlace& place : places) {
        Items items{};
        // The layout is filled anew for each place, the key is looked up by its key number, and
        // the rectangle must match exactly.
        FillBacklightLayout(Named(place.group), items);
        const KeyItem* key = FindKey(items, place.key);
        ASSERT_NE(key, nullptr) << place.group << " " << place.key;
        EXPECT_EQ(key->Rect, place.rect) << place.group << " " << place.key;
    }
}

TEST(BacklightLayoutKeys, NamesAndTipsThatDoNotMatchWordForWord)
{
    struct Case {
        const char* group;
        int key;
        const wchar_t* label;
        const wchar_t* tip;
    };
    // Each case gives the English label and the Chinese tip expected for one key.
    const Case cases[] = {
        {"Kemro", 74, L"Win", L"LWin"},   {"Kemro", 81, L"Ctrl", L"RCtrl"}, {"Jarv", 78, L"Fn", L"App"},
        {"Glent", 64, L"Fn", L"App"},     {"Glent", 15, L"~", L"~"},        {"Drusk", 1, L"ESC", L"ESC"},
        {"Oska", 79, L"Space", L"Space"}, {"Oska", 14, L"PrtSc", L"PrtSc"}, {"Prill", 93, L"Fn", L"RWin"},
        {"Nerva", 41, L"\\", L"\\"},      {"Nerva", 73, L"LMenu", L"RightApp"}, {"Nerva", 75, L"PrtScreen", L"PrintScreen"},
    };
    for (const Case& c : cases) {
        Items items{};
        FillBacklightLayout(Named(c.group), items);
        KeyItem* key = FindKey(items, c.key);
        ASSERT_NE(key, nullptr) << c.group << " " << c.key;
        EXPECT_EQ(key->Label["en-US"], c.label) << c.group << " " << c.key;
        EXPECT_EQ(key->Tip["zh-CN"], c.tip) << c.group << " " << c.key;
    }
}

// The tables the selection dialog reuses keep the names and tips also where
// this dialog does not store them.
TEST(BacklightLayoutKeys, SharedTablesCarryNamesAndTips)
{
    // These tables are indexed from 0, so index 72 holds key 73.
    EXPECT_STREQ(kTulloBacklightKeys[72].label, "LMenu");
    EXPECT_STREQ(kTulloBacklightKeys[72].tip, "RightApp");
    EXPECT_STREQ(kQuorBacklightKeys[87].label, "NumLock"); // key 88
    EXPECT_STREQ(kVaskBacklightKeys[74].tip, "PrintScreen");
    EXPECT_STREQ(kXunoBacklightKeys[75].tip, "LWin");
    EXPECT_STREQ(kMipoBacklightKeys[80].tip, "PrintScreen");
    EXPECT_STREQ(kWemiBacklightKeys[13].label, "Program");
}

TEST(BacklightCanvases, CaptionsAgainstTheirButtons)
{
    for (std::size_t i = 0; i < 7; ++i) {
        const RECT& largeButton = kLargeCanvas.frame.buttons[i];
        const RECT& largeCaption = kLargeCanvas.frame.captions[i];
        // Each large-canvas caption starts 5 pixels right of its button and ends 2 pixels past it.
        EXPECT_EQ(largeCaption.left, largeButton.left + 5);
        EXPECT_EQ(largeCaption.right, largeButton.right + 2);
        // Prill's captions share the large canvas's horizontal edges but sit on a fixed band from
        // 430 to 456.
        EXPECT_EQ(kPrillCanvas.frame.captions[i],
                  (RECT{largeCaption.left, 430, largeCaption.right, 456}));
        // On the small and the enlarged canvases, each caption ends exactly where its button ends.
        EXPECT_EQ(kSmallCanvas.frame.captions[i].right, kSmallCanvas.frame.buttons[i].right);
        EXPECT_EQ(kEnlargedCanvas.frame.captions[i].right, kEnlargedCanvas.frame.buttons[i].right);
    }
    // Prill reuses the large canvas's button rectangles unchanged.
    EXPECT_EQ(kPrillCanvas.frame.buttons, kLargeCanvas.frame.buttons);
    EXPECT_EQ(kNervaCanvas.fontSize, 19);
    EXPECT_EQ(kEnlargedCanvas.fontSize, 19);
}
