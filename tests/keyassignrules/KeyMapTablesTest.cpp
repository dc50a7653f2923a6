// The dialog's item table, the function catalogue by DeviceType and the
// on-screen keyboard's table.
#include "app/data/DeviceModels.h"
#include "app/keyassign/KeyMapIds.h"
#include "app/keyassign/VirtualKeyboardIds.h"
#include "app/keyassign/rules/FunctionCatalogPages.h"
#include "app/keyassign/rules/KeyMapItemTable.h"
#include "app/keyassign/rules/KeyboardFunctionPage.h"
#include "app/keyassign/rules/VirtualKeyboardLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using namespace keymap;

// Allocates and fills a KeyMapItems for one DeviceType, reporting the filled count through the
// optional pointer.
std::unique_ptr<KeyMapItems> Filled(int deviceType, int* count = nullptr)
{
    auto items = std::make_unique<KeyMapItems>();
    const int n = FillKeyMapItems(*items, deviceType);
    if (count)
        *count = n;
    return items;
}

TEST(KeyMapItemTable, LookupsHitsAndScaling)
{
    auto items = Filled(1);
    // These are the fixed slots of captions and buttons in the type 1 table. Step row 8 sits at
    // index 81.
    EXPECT_EQ(KeyMapItemIndex(*items, kAutoDelayCaption), 83);
    EXPECT_EQ(KeyMapItemIndex(*items, kEmuDelayCaption), 118);
    EXPECT_EQ(KeyMapItemIndex(*items, kDefault), 0);
    EXPECT_EQ(KeyMapItemIndex(*items, 999), -1); // absent: none, never the Default button
    EXPECT_EQ(KeyMapItemIndex(*items, -1), -1);
    EXPECT_EQ(KeyMapItemIndex(*items, kStepRow + 8), 81);
    EXPECT_EQ((*items)[KeyMapItemIndex(*items, kComboRow + 5)].Rect, (RECT{214, 216, 355, 231}));
    EXPECT_FALSE((*items)[KeyMapItemIndex(*items, kSingleRecordBusy)].Shown);
    EXPECT_TRUE((*items)[KeyMapItemIndex(*items, kSingleMark)].Selected);

    // On page 1, point (100,110) hits the single-mode mark. On page 2, (100,300) hits nothing,
    // while (50,330) hits Default.
    EXPECT_EQ(KeyMapClickItem(*items, 1, {100, 110}), kSingleMark);
    EXPECT_FALSE(KeyMapPointOnHotItem(*items, 1, {112, 110})); // caption 151 only: drags
    EXPECT_EQ(KeyMapClickItem(*items, 2, {100, 300}), -1);
    EXPECT_EQ(KeyMapClickItem(*items, 2, {50, 330}), kDefault);

    // Rectangles and most font sizes are scaled by 1.5. The test pins item 0's rectangle and four
    // font sizes.
    ScaleKeyMapItems(*items, 1.5f);
    EXPECT_EQ((*items)[0].Rect, (RECT{49, 480, 175, 529}));
    EXPECT_EQ((*items)[KeyMapItemIndex(*items, kTitle)].FontSize, 25);
    EXPECT_EQ((*items)[KeyMapItemIndex(*items, kDefaultCaption)].FontSize, 19);
    EXPECT_EQ((*items)[KeyMapItemIndex(*items, kComboRow)].FontSize, 16);
    EXPECT_EQ((*items)[KeyMapItemIndex(*items, kSingleMark)].FontSize, 13); // hot areas keep theirs
}

// Entries of page 6 for variants 1..4, per family in DeviceType order.
constexpr int kPage6Entries[kFamilyCount][4] = {
    {38, 28, 17, 27}, {35, 25, 15, 25}, {41, 25, 15, 31}, {38, 28, 17, 27}, {41, 25, 15, 31},
    {38, 28, 17, 27}, {38, 28, 17, 27}, {35, 25, 15, 25}, {41, 25, 15, 31}, {40, 30, 19, 29},
    {40, 30, 19, 29}, {40, 30, 20, 40}, {40, 30, 19, 29}, {37, 27, 17, 37}, {38, 28, 17, 27},
    {36, 26, 16, 26}, {40, 30, 20, 40}, {39, 29, 19, 29}, {38, 28, 18, 28}, {38, 28, 18, 28},
};

// For each of the four variants of every family, this checks the page 6 entry count against
// kPage6Entries. Variants 0 and 1, plus variant 3 of types 84, 98 and 114, get three captions, and
// all others get two. Entry ids must rise strictly within 600 to 660, codes must be unique, and
// both names must be non-empty.
TEST(FunctionCatalogue, EveryDeviceTypeGetsItsListsEntriesInOrder)
{
    for (int f = 0; f < kFamilyCount; ++f) {
        for (int v = 0; v < 4; ++v) {
            const int type = kModelFamilies[f].FirstType + v;
            SCOPED_TRACE(type);
            const FunctionPage page = KeyboardFunctionPage(type);
            EXPECT_EQ(static_cast<int>(page.entries.size()), kPage6Entries[f][v]);
            const bool bluetooth = v < 2 || (v == 3 && (type == 84 || type == 98 || type == 114));
            EXPECT_EQ(page.captions.size(), bluetooth ? 3u : 2u);
            std::set<int> codes;
            int lastId = 0;
            for (const FunctionEntry& e : page.entries) {
                EXPECT_GT(e.id, lastId);
                lastId = e.id;
                EXPECT_TRUE(e.id >= 600 && e.id <= 660);
                EXPECT_TRUE(codes.insert(e.code).second) << e.code;
                EXPECT_NE(std::wstring(e.en), L"") << e.code;
                EXPECT_NE(std::wstring(e.zh), L"") << e.code;
            }

            // Type 1 has 38 entries and 3 captions: 126 + 20 + 28 + 41 + 6 = 221 items. The fixed
            // indices 145 and 173 and the last six slots hold the same ids for every type.
            int count = 0;
            auto items = Filled(type, &count);
            EXPECT_EQ(count, 126 + 20 + 28 + static_cast<int>(page.entries.size() + page.captions.size()) + 6);
            EXPECT_LE(count, kKeyMapSlots);
            EXPECT_EQ((*items)[145].Id, 452);
            EXPECT_EQ((*items)[173].Id, 565);
            EXPECT_EQ((*items)[count - 6].Id, 701);
            EXPECT_EQ((*items)[count - 1].Id, 753);
        }
    }
    // Type 11 has 41 entries and 3 captions, giving 224, which fills every slot. Type 14 has 31
    // entries and 2 captions, giving 213.
    int count = 0;
    Filled(11, &count);
    EXPECT_EQ(count, kKeyMapSlots);
    Filled(14, &count);
    EXPECT_EQ(count, 213);
}

TEST(FunctionCatalogue, NamesAndRowsFollowTheModel)
{
    auto nameOf = [](int type, int code) -> std::wstring {
        for (const FunctionEntry& e : KeyboardFunctionPage(type).entries)
            if (e.code == code)
                return e.en;
        return L"";
    };
    // The same code takes different names by model. Type 1 offers no entry for code 160, so the
    // lookup returns empty.
    EXPECT_EQ(nameOf(1, 151), L"Trig point of key to adjust");
    EXPECT_EQ(nameOf(71, 151), L"Number Lock");
    EXPECT_EQ(nameOf(111, 151), L"ArrowUp/RShift Exchange");
    EXPECT_EQ(nameOf(1, 176), L"Inquiry the power of battery");
    EXPECT_EQ(nameOf(131, 176), L"OLED Screen Switch");
    EXPECT_EQ(nameOf(81, 176), L"USB Report Rate");
    EXPECT_EQ(nameOf(81, 137), L"Demonstrate");            // colour row C
    EXPECT_EQ(nameOf(84, 137), L"Light Effect Switch");    // colour row B
    EXPECT_EQ(nameOf(1, 160), L"");                         // not offered

    auto entry = [](int type, int id) {
        for (const FunctionEntry& e : KeyboardFunctionPage(type).entries)
            if (e.id == id)
                return e;
        return FunctionEntry{};
    };
    // Entry 652's right edge and entry 643's code vary by model.
    EXPECT_EQ(entry(1, 652).rect.right, 540);
    EXPECT_EQ(entry(91, 652).rect.right, 541);
    EXPECT_EQ(entry(81, 652).rect.right, 542);
    EXPECT_EQ(entry(81, 643).code, 137);
    EXPECT_EQ(entry(84, 643).code, 148);
    EXPECT_EQ(entry(14, 640).rect, (RECT{32, 220, 68, 256}));

    // Types outside the families get a two-entry page with two captions.
    for (int type : {0, 9, 145}) {
        const FunctionPage page = KeyboardFunctionPage(type);
        ASSERT_EQ(page.entries.size(), 2u);
        EXPECT_EQ(page.entries[0].id, 641);
        EXPECT_EQ(page.entries[1].code, 145);
        EXPECT_EQ(page.captions.size(), 2u);
    }
    EXPECT_EQ(CataloguePageOfEntry(511), 5);
    EXPECT_EQ(CataloguePageOfEntry(661), 0);
}

TEST(VirtualKeyboard, CodeSetAndLookups)
{
    auto items = std::make_unique<VirtualItems>();
    FillVirtualKeyboard(*items);
    std::set<int> codes;
    int keys = 0;
    for (const KeyItem& item : *items) {
        if (item.Id >= virtualids::kFirstKeyId) {
            ++keys;
            codes.insert(item.KeyNumber);
        }
    }
    // The expected key codes are 1 to 74, 78 to 107, 204 and 210 to 218: 74 + 30 + 1 + 9 = 114
    // keys.
    std::set<int> expected;
    for (int c = 1; c <= 74; ++c)
        expected.insert(c);
    for (int c = 78; c <= 107; ++c)
        expected.insert(c);
    expected.insert(204);
    for (int c = 210; c <= 218; ++c)
        expected.insert(c);
    EXPECT_EQ(keys, 114);
    EXPECT_EQ(codes, expected);
    EXPECT_EQ((*items)[FindVirtualKey(*items, 204)].Id, virtualids::kFirstKeyId + 57);
    EXPECT_EQ((*items)[FindVirtualKey(*items, 218)].Id, virtualids::kFirstKeyId + 96);
    // An absent code returns index 0, which is the close box, not a failure value.
    EXPECT_EQ(FindVirtualKey(*items, 75), 0);
    EXPECT_EQ((*items)[FindVirtualKey(*items, 74)].Tip["zh-CN"], L"RCtrl");
    // Slots 0 to 5 hold non-key items, so the first key item is slot 6.
    EXPECT_EQ((*items)[6].Id, virtualids::kFirstKeyId);
    EXPECT_EQ(VirtualHitItem(*items, {900, 20}), 0); // close box before the title
    EXPECT_EQ((*items)[0].Id, virtualids::kCloseBox);
}

} // namespace
