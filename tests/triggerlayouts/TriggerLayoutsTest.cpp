// The rapid trigger page's eleven layouts: which DeviceType takes which, what
// every member fills, and the places, names, ranges and colours the
// families' pictures and keyboards rely on.
#include "app/trigger/TriggerIds.h"
#include "app/trigger/layouts/TriggerColours.h"
#include "app/trigger/layouts/TriggerFrames.h"
#include "app/trigger/layouts/TriggerLayout.h"
#include "app/trigger/layouts/TulloKeys.h"
#include "app/trigger/layouts/VaskKeys.h"
#include "tests/support/LayoutChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace triggerids;
using layoutcheck::ExpectNoneOverlap;
using layoutcheck::LiveRects;
using layoutcheck::W;
using Items = std::array<KeyItem, kTriggerPageSlots>;

// What each family is expected to have. panel holds the info panel's left, top, width, height and
// font size, in the order checked near the end of the file.
struct Family {
    const char* name;
    int first; // the family's first DeviceType
    const TriggerLayout* layout;
    int keys;
    bool named; // buttons and keys carry names and tips
    int titleFont;
    int captionFont;
    InfoPanelPlace panel;
    TriggerRange range;
    const TriggerColourTable* colours;
};

// Each row's first DeviceType starts four variants that share the row's layout. Oska, Prill and
// Nerva take the short colours and the range {6, 24, 8, 26}.
const Family kFamilies[] = {
    {"Tullo", 1, &kTulloTriggerLayout, 108, true, 17, 13, {20, 40, 140, 48, 13}, {6, 34, 8, 36}, &kLongTriggerColours},
    {"Quor", 21, &kQuorTriggerLayout, 104, true, 17, 13, {20, 40, 140, 48, 13}, {6, 34, 8, 36}, &kLongTriggerColours},
    {"Wemi", 41, &kWemiTriggerLayout, 99, true, 17, 13, {20, 88, 140, 48, 13}, {6, 34, 8, 36}, &kLongTriggerColours},
    {"Vask", 51, &kVaskTriggerLayout, 87, true, 17, 13, {20, 88, 140, 48, 13}, {6, 34, 8, 36}, &kLongTriggerColours},
    {"Yelk", 71, &kYelkTriggerLayout, 84, false, 17, 13, {20, 43, 140, 48, 13}, {6, 34, 8, 36}, &kLongTriggerColours},
    {"Xuno", 75, &kXunoTriggerLayout, 84, false, 25, 19, {30, 64, 210, 72, 19}, {8, 37, 10, 38}, &kLongTriggerColours},
    {"Jarv", 91, &kJarvTriggerLayout, 82, false, 17, 13, {20, 43, 140, 48, 13}, {6, 34, 8, 36}, &kLongTriggerColours},
    {"Glent", 101, &kGlentTriggerLayout, 68, false, 17, 13, {20, 43, 140, 48, 13}, {6, 34, 8, 36}, &kLongTriggerColours},
    {"Oska", 121, &kOskaTriggerLayout, 85, false, 17, 13, {20, 43, 140, 48, 13}, {6, 24, 8, 26}, &kShortTriggerColours},
    {"Prill", 131, &kPrillTriggerLayout, 100, false, 17, 13, {20, 88, 140, 48, 13}, {6, 24, 8, 26}, &kShortTriggerColours},
    {"Nerva", 141, &kNervaTriggerLayout, 108, false, 25, 19, {25, 132, 180, 72, 19}, {6, 24, 8, 26}, &kShortTriggerColours},
};

// Builds the page's items from a layout's spec for one DeviceType, and reports the number of keys
// filled through keys when that pointer is given.
Items Filled(const TriggerLayout& layout, int deviceType, int* keys = nullptr)
{
    return layoutcheck::Filled<kTriggerPageSlots>(layout.spec, deviceType, keys);
}

} // namespace

TEST(TriggerLayoutChoice, EachFamilyTakesItsOwnAndTheGapsNone)
{
    layoutcheck::ExpectChoiceByFamily(kFamilies, TriggerLayoutFor);
}

TEST(TriggerLayouts, EveryMemberFillsFrameThenKeysThenNothing)
{
    // The sixteen frame items in slot order: eight buttons, then the title and seven captions,
    // which are all text only.
    constexpr std::array<int, 16> kFrameIds{
        kCloseBox,     kSelectAllButton,  kSetButton,    kReadButton,    kWriteButton,  kOkButton,
        kCancelButton, kTrackButton,      kTitle,        kSelectAllCaption, kSetCaption, kReadCaption,
        kWriteCaption, kOkCaption,        kCancelCaption, kTrackCaption};
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        int keys = 0;
        Items items = Filled(*f.layout, f.first, &keys);
        EXPECT_EQ(keys, f.keys);
        for (std::size_t slot = 0; slot < 16; ++slot) {
            const KeyItem& item = items[slot];
            EXPECT_EQ(item.Id, kFrameIds[slot]);
            EXPECT_EQ(item.KeyNumber, -1);
            // Text-only items are exactly those with ids from kTitle up, so every button id in the
            // frame lies below kTitle.
            EXPECT_EQ(item.TextOnly, item.Id >= kTitle);
            if (item.TextOnly) {
                EXPECT_EQ(item.FontSize, item.Id == kTitle ? f.titleFont : f.captionFont);
                // Every caption is centred except the tracking caption, whose format is 0.
                EXPECT_EQ(item.Format, item.Id == kTrackCaption ? 0u : DT_CENTER);
            }
        }
        for (int n = 1; n <= f.keys; ++n) {
            // Key n sits in slot 15 + n, so key 1 follows the sixteen frame slots, at slot 16.
            const KeyItem& key = items[static_cast<std::size_t>(15 + n)];
            EXPECT_EQ(key.Id, KeyItemId(n));
            EXPECT_EQ(key.KeyNumber, n);
            EXPECT_FALSE(key.TextOnly);
            EXPECT_GT(key.Rect.Width(), 0);
            EXPECT_GT(key.Rect.Height(), 0);
        }
        for (std::size_t slot = static_cast<std::size_t>(16 + f.keys); slot < items.size(); ++slot)
            EXPECT_EQ(items[slot].Id, -1) << slot;

        // The four variants get one page.
        for (int type = f.first + 1; type < f.first + 4; ++type)
            layoutcheck::ExpectSameItems(Filled(*f.layout, type), items);
    }
}

TEST(TriggerLayouts, ClicksOnACaptionReachItsButtonAndNoButtonKeyOrPanelOverlap)
{
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        Items items = Filled(*f.layout, f.first);
        // Each caption's id is its button's id plus 10. The caption's centre has to fall inside
        // its button, so that a click on the text reaches the button.
        for (int caption = kSelectAllCaption; caption <= kTrackCaption; ++caption) {
            const KeyItem* text = FindItem(items, caption);
            const KeyItem* button = FindItem(items, caption - 10);
            ASSERT_TRUE(text && button);
            const RECT& r = text->Rect;
            EXPECT_TRUE(button->Rect.Contains({(r.left + r.right) / 2, (r.top + r.bottom) / 2})) << caption;
        }
        std::vector<RECT> live = LiveRects(items, false);
        const InfoPanelPlace& p = f.layout->infoPanel;
        // The panel's place is turned from width and height into a rectangle, so it can be checked
        // against the buttons and keys.
        live.push_back({p.left, p.top, p.left + p.width, p.top + p.height});
        ExpectNoneOverlap(live);
    }
}

TEST(TriggerLayouts, NamesAndTipsOnTheFirstFourFamiliesOnly)
{
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        Items items = Filled(*f.layout, f.first);
        KeyItem& write = *FindItem(items, kWriteButton);
        KeyItem& esc = *FindKey(items, 1);
        KeyItem& writeCaption = *FindItem(items, kWriteCaption);
        // The Write caption has English and Chinese labels in every family; only the named
        // families also carry labels and tips on the Write button and on key 1.
        EXPECT_EQ(writeCaption.LabelFor("en-US"), L"Update");
        EXPECT_EQ(writeCaption.LabelFor("zh-CN"), W("写入到键盘"));
        if (f.named) {
            EXPECT_EQ(write.LabelFor("en-US"), L"Write");
            EXPECT_EQ(write.TipFor("zh-CN"), L"tip");
            EXPECT_EQ(writeCaption.TipFor("zh-CN"), L"tip");
            EXPECT_EQ(esc.LabelFor("en-US"), L"Esc");
            EXPECT_EQ(esc.TipFor("zh-CN"), L"Esc");
        } else {
            // Unnamed families have no entry for these languages at all, which is checked with
            // count rather than LabelFor.
            EXPECT_EQ(write.Label.count("en-US"), 0u);
            EXPECT_EQ(writeCaption.Tip.count("zh-CN"), 0u);
            EXPECT_EQ(esc.Label.count("en-US"), 0u);
            EXPECT_EQ(esc.Tip.count("zh-CN"), 0u);
        }
    }
    // Named keys whose tip says more than the name.
    struct Tip {
        const TriggerLayout* layout;
        int key;
        const wchar_t* label;
        const wchar_t* tip;
    };
    const Tip tips[] = {
        {&kTulloTriggerLayout, 75, L"PrtScreen", L"PrintScreen"}, {&kTulloTriggerLayout, 73, L"LMenu", L"RightApp"},
        {&kQuorTriggerLayout, 88, L"NumLock", L"NumLock"},        {&kQuorTriggerLayout, 104, L"KPEnter", L"KPEnter"},
        {&kWemiTriggerLayout, 91, L"Alt", L"RAlt"},               {&kWemiTriggerLayout, 92, L"Fn", L"RWin"},
        {&kWemiTriggerLayout, 15, L"PrtScreen", L"PrtScreen"},    {&kVaskTriggerLayout, 68, L"Win", L"LWin"},
    };
    for (const Tip& t : tips) {
        // All four layouts are filled with DeviceType 1 here, and each label must read the same in
        // Chinese and English.
        Items items = Filled(*t.layout, 1);
        KeyItem& key = *FindKey(items, t.key);
        EXPECT_EQ(key.LabelFor("zh-CN"), t.label) << t.key;
        EXPECT_EQ(key.LabelFor("en-US"), t.label) << t.key;
        EXPECT_EQ(key.TipFor("zh-CN"), t.tip) << t.key;
    }
}

TEST(TriggerLayouts, KeyPlacesAsThePicturesHaveThem)
{
    struct Place {
        const TriggerLayout* layout;
        int key;
        RECT rect;
    };
    const Place places[] = {
        {&kTulloTriggerLayout, 1, {125, 107, 170, 152}},    {&kTulloTriggerLayout, 84, {869, 304, 914, 349}},
        {&kTulloTriggerLayout, 86, {868, 351, 913, 396}},   {&kTulloTriggerLayout, 99, {1106, 209, 1151, 303}},
        {&kTulloTriggerLayout, 108, {1106, 304, 1151, 395}}, {&kQuorTriggerLayout, 33, {367, 210, 410, 255}},
        {&kQuorTriggerLayout, 104, {1094, 304, 1139, 395}}, {&kWemiTriggerLayout, 54, {1043, 211, 1088, 305}},
        {&kWemiTriggerLayout, 83, {852, 313, 897, 358}},    {&kWemiTriggerLayout, 96, {898, 359, 943, 404}},
        {&kVaskTriggerLayout, 84, {967, 304, 1012, 349}},   {&kVaskTriggerLayout, 87, {1012, 351, 1057, 396}},
        {&kYelkTriggerLayout, 1, {85, 123, 125, 168}},      {&kYelkTriggerLayout, 84, {738, 348, 778, 391}},
        {&kXunoTriggerLayout, 1, {131, 192, 194, 256}},     {&kXunoTriggerLayout, 84, {1097, 517, 1161, 580}},
        {&kJarvTriggerLayout, 72, {735, 302, 778, 345}},    {&kGlentTriggerLayout, 44, {735, 233, 778, 276}},
        {&kOskaTriggerLayout, 79, {369, 346, 485, 386}},    {&kPrillTriggerLayout, 54, {1019, 220, 1062, 305}},
        {&kPrillTriggerLayout, 83, {839, 312, 882, 353}},   {&kPrillTriggerLayout, 100, {1018, 306, 1061, 392}},
        {&kNervaTriggerLayout, 99, {1595, 330, 1658, 456}}, {&kNervaTriggerLayout, 106, {1406, 519, 1532, 582}},
    };
    for (const Place& p : places) {
        // Places are pinned in each layout's own coordinates, with the layout filled for
        // DeviceType 1.
        Items items = Filled(*p.layout, 1);
        EXPECT_EQ(FindKey(items, p.key)->Rect, p.rect) << p.key;
    }
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        Items items = Filled(*f.layout, f.first);
        std::vector<RECT> keys;
        for (std::size_t i = 16; i < static_cast<std::size_t>(16 + f.keys); ++i)
            keys.push_back(items[i].Rect);
        // Within each family, across slots 16 to 15 + keys, no two key rectangles may overlap.
        ExpectNoneOverlap(keys);
    }
}

TEST(TriggerLayouts, VaskIsTulloFirst87KeysFurtherRight)
{
    // Each of Vask's keys must be Tullo's key of the same index moved 98 to the right, with the
    // same label and tip.
    for (std::size_t i = 0; i < kVaskTriggerKeys.size(); ++i) {
        const LayoutKey& tullo = kTulloTriggerKeys[i];
        const LayoutKey& vask = kVaskTriggerKeys[i];
        EXPECT_EQ(vask.rect, (RECT{tullo.rect.left + 98, tullo.rect.top, tullo.rect.right + 98, tullo.rect.bottom}));
        EXPECT_STREQ(vask.label, tullo.label);
        EXPECT_EQ(vask.tip, tullo.tip);
    }
    // Beyond the shift, Space at index 69 is also pinned to its absolute place.
    EXPECT_EQ(kVaskTriggerKeys[69].rect, (RECT{394, 351, 686, 397})); // Space
}

TEST(TriggerLayouts, XunoFrameIsYelkOneAndAHalfTimesButTwoBottoms)
{
    using namespace triggerframe;
    // Each of Xuno's frame rectangles is Yelk's small-canvas rectangle times 1.5, cut to whole
    // numbers; the slot constants count from 1, hence slot + 1.
    for (std::size_t slot = 0; slot < kSmallCanvas.size(); ++slot) {
        const RECT& small = kSmallCanvas[slot];
        const auto x15 = [](int v) { return static_cast<int>(v * 1.5); };
        RECT expected{x15(small.left), x15(small.top), x15(small.right), x15(small.bottom)};
        if (slot + 1 == kTrackButtonSlot || slot + 1 == kTrackCaptionSlot)
            expected.bottom = 125;
        EXPECT_EQ(kEnlargedSmallCanvas[slot], expected) << slot;
    }
    const InfoPanelPlace& yelk = kYelkTriggerLayout.infoPanel;
    const InfoPanelPlace& xuno = kXunoTriggerLayout.infoPanel;
    // Yelk's panel {20, 43, 140, 48, 13}, scaled by 3/2 in integers, gives 30, 64, 210, 72 and 19,
    // which is Xuno's panel.
    EXPECT_EQ(xuno.left, yelk.left * 3 / 2);
    EXPECT_EQ(xuno.top, yelk.top * 3 / 2);
    EXPECT_EQ(xuno.width, yelk.width * 3 / 2);
    EXPECT_EQ(xuno.height, yelk.height * 3 / 2);
    EXPECT_EQ(xuno.fontSize, yelk.fontSize * 3 / 2);
}

TEST(TriggerLayouts, PanelRangeAndColoursPerFamily)
{
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        const InfoPanelPlace& p = f.layout->infoPanel;
        EXPECT_EQ((std::array{p.left, p.top, p.width, p.height, p.fontSize}),
                  (std::array{f.panel.left, f.panel.top, f.panel.width, f.panel.height, f.panel.fontSize}));
        EXPECT_EQ(f.layout->range, f.range);
        EXPECT_EQ(f.layout->colours, f.colours);
        // Every value the page shows has a colour of the scale's own.
        const int last = f.colours == &kShortTriggerColours ? kLastShortColouredValue : kLastLongColouredValue;
        // The span from minUp to maxDown must lie within the coloured run of the family's table,
        // which ends at a different value for the long and the short table.
        EXPECT_GE(f.range.minUp, kFirstColouredValue);
        EXPECT_LE(f.range.maxDown, last);
    }
    struct Colour {
        const TriggerColourTable* table;
        int value;
        COLORREF colour;
    };
    const Colour colours[] = {
        {&kLongTriggerColours, 6, RGB(20, 20, 20)},   {&kLongTriggerColours, 8, RGB(0, 20, 0)},
        {&kLongTriggerColours, 20, RGB(0, 255, 0)},   {&kLongTriggerColours, 33, RGB(0, 0, 0)},
        {&kLongTriggerColours, 36, RGB(128, 0, 0)},   {&kLongTriggerColours, 38, RGB(255, 32, 0)},
        {&kLongTriggerColours, 39, RGB(255, 64, 0)},  {&kShortTriggerColours, 6, 0x0000144E},
        {&kShortTriggerColours, 24, 0x00FF4000},      {&kShortTriggerColours, 26, 0x00800000},
        {&kShortTriggerColours, 28, 0x00000000},
        // Outside the runs: the nearer end's colour.
        {&kLongTriggerColours, 0, RGB(20, 20, 20)},   {&kLongTriggerColours, 40, RGB(255, 64, 0)},
        {&kShortTriggerColours, 40, 0x00000000},
    };
    // The tables are indexed by the value itself: the long table at 36 gives RGB(128, 0, 0), the
    // colour the paint test expects for a lower limit of 36.
    for (const Colour& c : colours)
        EXPECT_EQ((*c.table)[static_cast<std::size_t>(c.value)], c.colour) << c.value;
}
