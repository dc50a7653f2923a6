// The rapid trigger page's and editor's rules without a window: values into
// range, the editor's steps, texts, selection counting, clicks and the
// places of panel, fields, marks and gauge bar at the scales users have.
#include "app/trigger/TriggerIds.h"
#include "app/trigger/TriggerSetIds.h"
#include "app/trigger/layouts/TriggerColours.h"
#include "app/trigger/layouts/TriggerEditorLayout.h"
#include "app/trigger/rules/TriggerClamp.h"
#include "app/trigger/rules/TriggerClicks.h"
#include "app/trigger/rules/TriggerGeometry.h"
#include "app/trigger/rules/TriggerSelection.h"
#include "app/trigger/rules/TriggerTexts.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <tuple>

namespace {

using namespace triggerrules;

// The cases below read these braces as upper from 6 to 34 and lower from 8 to 36 for kLong. A
// value of 34 stays where it is and a lower of 8 does too, so both ends of each range are allowed.
constexpr TriggerRange kLong{6, 34, 8, 36};
constexpr TriggerRange kXuno{8, 37, 10, 38};
constexpr TriggerRange kShort{6, 24, 8, 26};

// Packing the three values into a tuple lets one EXPECT_EQ compare all of them. On a failure gtest
// then prints all three.
auto Triple(const KeyTrigger& t) { return std::tuple(t.TriggerUp, t.TriggerDown, t.TriggerThreshold); }

using PageItems = std::array<KeyItem, kTriggerPageSlots>;

// Builds the page as the window would have it, first laid out at scale 1 and then scaled. The
// layout pointer is dereferenced as it comes, so this is used only with device types that have a
// layout.
PageItems PageOf(int deviceType, float scale = 1.0f)
{
    PageItems items{};
    FillLayout(TriggerLayoutFor(deviceType)->spec, deviceType, items);
    ScaleDialogItems(items, scale);
    return items;
}

// An integer midpoint, so {10, 10, 50, 50} gives {30, 30}. A click there lands well inside the
// item rather than on its edge.
POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

} // namespace

TEST(TriggerClamp, EachPointIntoItsRangeAlone)
{
    struct Case {
        TriggerRange range;
        KeyTrigger in;
        KeyTrigger out;
    };
    // Each point is handled alone. For kLong, {40, 2, 3} becomes {6, 36, 3}: the upper 40 is above
    // 34 and goes to the lowest upper, 6. The lower 2 is below 8 and goes to the highest lower,
    // 36. The threshold is left alone, even -5.
    const Case cases[] = {
        {kLong, {40, 2, 3}, {6, 36, 3}},  {kLong, {5, 37, 9}, {6, 36, 9}},   {kLong, {34, 8, 0}, {34, 8, 0}},
        {kLong, {30, 10, 1}, {30, 10, 1}}, // the order of the points is not looked at
        {kXuno, {6, 8, 0}, {8, 38, 0}},   {kXuno, {37, 10, 4}, {37, 10, 4}}, {kShort, {25, 27, 2}, {6, 26, 2}},
        {kShort, {-1, 8, -5}, {6, 8, -5}},
    };
    // A case fails on any of the three values, since Triple compares them together.
    for (const Case& c : cases)
        EXPECT_EQ(Triple(InRange(c.in, c.range)), Triple(c.out));
}

TEST(TriggerClamp, OnlyTheLayoutsKeysAndTheEditorsThreshold)
{
    std::array<KeyTrigger, kKeySlots> table{};
    table.fill({40, 2, 9});
    // Entries 1 to 68 are brought into range. Entry 0 and entry 69 keep their values, so key
    // numbers start at 1 and the count is the last key touched.
    BringKeysIntoRange(table, 68, kLong);
    EXPECT_EQ(Triple(table[0]), std::tuple(40, 2, 9));
    EXPECT_EQ(Triple(table[1]), std::tuple(6, 36, 9));
    EXPECT_EQ(Triple(table[68]), std::tuple(6, 36, 9));
    EXPECT_EQ(Triple(table[69]), std::tuple(40, 2, 9)); // past the keys, as the profile holds it
    // With a count of 500, entry 108 is reached too.
    BringKeysIntoRange(table, 500, kLong);
    EXPECT_EQ(Triple(table[108]), std::tuple(6, 36, 9));

    // Only the threshold is checked here. Both 6 and -1 come back as 0, while 4 is kept. This
    // matches the editor's threshold steps, which stop at 4.
    EXPECT_EQ(ForEditor({40, 2, 6}, kLong).TriggerThreshold, 0);
    EXPECT_EQ(ForEditor({10, 20, -1}, kLong).TriggerThreshold, 0);
    EXPECT_EQ(Triple(ForEditor({10, 20, 4}, kLong)), std::tuple(10, 20, 4));
}

TEST(TriggerClamp, EveryTypeHasARangeAndColoursTheEditorAgreesWith)
{
    // Types from -2 to 150 are tried, including ones with no layout. Each must still give colours
    // and a range that is not empty. Where a type has a layout and is a family type, the editor's
    // range must equal the page's.
    for (int type = -2; type <= 150; ++type) {
        const PageScale scale = PageScaleFor(type);
        ASSERT_NE(scale.colours, nullptr) << type;
        EXPECT_LT(scale.range.minUp, scale.range.maxUp) << type;
        EXPECT_LT(scale.range.minDown, scale.range.maxDown) << type;
        EXPECT_GE(scale.range.minUp, kFirstColouredValue) << type;
        if (TriggerLayoutFor(type) && resids::IsFamilyDeviceType(type)) {
            EXPECT_EQ(EditorRangeFor(type), scale.range) << type;
        }
    }
    EXPECT_EQ(PageScaleFor(125).colours, &kShortTriggerColours);
    EXPECT_EQ(PageScaleFor(31).colours, &kLongTriggerColours);
    // MarkColour keeps its index inside the table: 99 reads entry 40 and -3 reads entry 0.
    EXPECT_EQ(MarkColour(kLongTriggerColours, 99), kLongTriggerColours[40]);
    EXPECT_EQ(MarkColour(kLongTriggerColours, -3), kLongTriggerColours[0]);
}

TEST(TriggerEditorSteps, StopAtTheRangesAndKeepTheUpperAboveTheLower)
{
    using namespace triggersetids;
    struct Case {
        TriggerRange range;
        KeyTrigger start;
        int id;
        int presses;
        KeyTrigger end;
    };
    // Traced case: kLong from {10, 36, 0}, nine presses of upper minus. Four presses take the
    // upper from 10 to 6, and five do nothing at the minimum. Upper plus stops one below the
    // lower, so 19 when the lower is 20. Lower minus stops one above the upper, or at the range's
    // lowest lower, whichever is higher: 11 over an upper of 10, and 8 over an upper of 6. The
    // threshold runs from 0 to 4.
    const Case cases[] = {
        {kLong, {10, 36, 0}, kUpperMinus, 9, {6, 36, 0}},   {kLong, {10, 36, 0}, kUpperPlus, 40, {34, 36, 0}},
        {kLong, {10, 20, 0}, kUpperPlus, 40, {19, 20, 0}},  {kLong, {10, 20, 0}, kLowerPlus, 40, {10, 36, 0}},
        {kLong, {10, 20, 0}, kLowerMinus, 40, {10, 11, 0}}, {kLong, {6, 20, 0}, kLowerMinus, 40, {6, 8, 0}},
        {kLong, {6, 20, 2}, kThresholdPlus, 9, {6, 20, 4}}, {kLong, {6, 20, 2}, kThresholdMinus, 9, {6, 20, 0}},
        {kXuno, {20, 30, 0}, kUpperMinus, 40, {8, 30, 0}},  {kXuno, {20, 38, 0}, kUpperPlus, 40, {37, 38, 0}},
        {kXuno, {8, 30, 0}, kLowerMinus, 40, {8, 10, 0}},   {kXuno, {8, 30, 0}, kLowerPlus, 40, {8, 38, 0}},
        {kShort, {6, 26, 0}, kUpperPlus, 40, {24, 26, 0}},  {kShort, {6, 12, 0}, kLowerPlus, 40, {6, 26, 0}},
        {kShort, {6, 20, 0}, kLowerMinus, 40, {6, 8, 0}},
    };
    for (const Case& c : cases) {
        KeyTrigger t = c.start;
        int changed = 0;
        for (int i = 0; i < c.presses; ++i)
            changed += ApplyEditorStep(c.id, t, c.range) ? 1 : 0;
        EXPECT_EQ(Triple(t), Triple(c.end)) << c.id;
        // Every press that changed something moved one value by one.
        EXPECT_EQ(changed, std::abs(c.end.TriggerUp - c.start.TriggerUp) +
                               std::abs(c.end.TriggerDown - c.start.TriggerDown) +
                               std::abs(c.end.TriggerThreshold - c.start.TriggerThreshold));
    }
    // Upper and lower one apart: the inner two buttons do nothing.
    KeyTrigger tight{20, 21, 0};
    // With the upper at 20 and the lower at 21, upper plus and lower minus both report no change
    // and leave the values as they were.
    EXPECT_FALSE(ApplyEditorStep(kUpperPlus, tight, kLong));
    EXPECT_FALSE(ApplyEditorStep(kLowerMinus, tight, kLong));
    // An id that is not a step button also reports no change.
    EXPECT_FALSE(ApplyEditorStep(kTitle, tight, kLong));
}

TEST(TriggerTexts, ValuesThresholdsAndTheReadOut)
{
    // Page values are tenths of a millimetre, shown only from 6 to 39. Both 5 and 40 give an empty
    // text.
    EXPECT_EQ(ValueText(5), L"");
    EXPECT_EQ(ValueText(6), L"0.6mm");
    EXPECT_EQ(ValueText(39), L"3.9mm");
    EXPECT_EQ(ValueText(40), L"");
    // A threshold n reads as n + 1 tenths, so 0 is 0.1mm and 6 is 0.7mm. Values outside 0 to 6
    // give an empty text.
    EXPECT_EQ(ThresholdText(0), L"0.1mm");
    EXPECT_EQ(ThresholdText(6), L"0.7mm");
    EXPECT_EQ(ThresholdText(7), L"");
    EXPECT_EQ(ThresholdText(-1), L"");
    // The editor's texts have no unit. The editor still shows 40, which the page's ValueText
    // leaves empty.
    EXPECT_EQ(EditorValueText(40), L"4.0");
    EXPECT_EQ(EditorValueText(5), L"");
    EXPECT_EQ(EditorThresholdText(4), L"0.5");

    const KeyTrigger t{10, 30, 2};
    // The three lines are joined with CRLF. A locale with no texts gives an empty readout rather
    // than falling back to English.
    EXPECT_EQ(InfoPanelReadout("en-US", t), L"Upper Limit: 1.0mm\r\nLower Limit: 3.0mm\r\nThreshold: 0.3mm");
    EXPECT_EQ(InfoPanelReadout("zh-CN", t), L"上限：1.0mm\r\n下限：3.0mm\r\n阈值：0.3mm");
    EXPECT_EQ(InfoPanelReadout("de-DE", t), L"");
    // A threshold no text exists for reads as nothing.
    EXPECT_EQ(InfoPanelReadout("en-US", {10, 30, 9}), L"Upper Limit: 1.0mm\r\nLower Limit: 3.0mm\r\nThreshold: ");
    EXPECT_EQ(InfoPanelCaptions("en-US"), L"Upper Limit:\r\nLower Limit:\r\nThreshold:");
    EXPECT_EQ(InfoPanelCaptions("fr-FR"), L"");
    EXPECT_EQ(UnwrittenCaption("de-DE"), L"Kesh Vuzuvuvudor Software");
    EXPECT_EQ(UnwrittenQuestion("zh-CN"), L"DRT设置未写入键盘，是否将其写入键盘??");
}

TEST(TriggerSelection, TheCountIsAlwaysTheNumberOfMarkedKeys)
{
    PageItems items = PageOf(101); // Glent, 68 keys
    Selection selection;
    // Counts the Selected marks on their own, apart from selectedCount, so the two can be checked
    // against each other.
    const auto marked = [&] {
        int n = 0;
        for (const KeyItem& item : items)
            n += item.Selected ? 1 : 0;
        return n;
    };
    ToggleSelectAll(items, selection);
    EXPECT_EQ(selection.selectedCount, 68);
    EXPECT_EQ(marked(), 68);
    // Toggling each of the 68 keys after Select All unmarks each one, and the count goes down to
    // 0.
    for (int key = 1; key <= 68; ++key)
        ToggleKey(*FindKey(items, key), selection);
    EXPECT_EQ(selection.selectedCount, 0);
    EXPECT_TRUE(SelectedKeys(items).empty());

    // Select All, a key, Select All again: everything clear.
    selection = {};
    ToggleSelectAll(items, selection);
    ToggleKey(*FindKey(items, 5), selection);
    EXPECT_EQ(selection.selectedCount, 67);
    // The second Select All clears the page even though only 67 keys were marked. It also resets
    // selectAll.
    ToggleSelectAll(items, selection);
    EXPECT_EQ(selection.selectedCount, 0);
    EXPECT_EQ(selection.selectAll, 0);
    EXPECT_EQ(marked(), 0);

    ToggleKey(*FindKey(items, 9), selection);
    ToggleKey(*FindKey(items, 3), selection);
    // The keys were toggled as 9 and then 3, yet the result is {3, 9}, so the order is not the
    // order of the clicks.
    EXPECT_EQ(SelectedKeys(items), (std::vector<int>{3, 9}));
    // ClearSelection resets both the marks and the count.
    ClearSelection(items, selection);
    EXPECT_EQ(marked(), 0);
    EXPECT_EQ(selection.selectedCount, 0);
}

TEST(TriggerClicks, TheFirstLiveItemUnderThePointDecides)
{
    using namespace triggerids;
    PageItems items = PageOf(1);
    const auto commandAt = [&](POINT p) { return PageClickAt(items, p).command; };
    // Each caption's centre must map to its own command.
    EXPECT_EQ(commandAt(Centre(FindItem(items, kWriteCaption)->Rect)), PageCommand::Write);
    EXPECT_EQ(commandAt(Centre(FindItem(items, kSelectAllCaption)->Rect)), PageCommand::SelectAll);
    EXPECT_EQ(commandAt(Centre(FindItem(items, kTrackCaption)->Rect)), PageCommand::Track);
    EXPECT_EQ(commandAt(Centre(FindItem(items, kCloseBox)->Rect)), PageCommand::Cancel);
    EXPECT_EQ(commandAt({620, 440}), PageCommand::None); // caption 94 only, right of its button
    EXPECT_EQ(commandAt({600, 20}), PageCommand::None);  // the title
    EXPECT_EQ(commandAt({3, 3}), PageCommand::None);
    // A click on a key reports Key together with its slot in the items array, not the key number.
    // The key number is looked up through that slot.
    const PageClick key = PageClickAt(items, Centre(FindKey(items, 30)->Rect));
    EXPECT_EQ(key.command, PageCommand::Key);
    EXPECT_EQ(items[static_cast<std::size_t>(key.slot)].KeyNumber, 30);

    std::array<KeyItem, kTriggerEditorSlots> editor{};
    // The editor is left unscaled, so the points below are in its scale-1 coordinates.
    FillLayout(kTriggerEditorLayout, 1, editor);
    EXPECT_EQ(EditorClickAt(editor, {80, 220}).command, EditorCommand::Ok); // on the OK caption
    EXPECT_EQ(EditorClickAt(editor, {340, 20}).command, EditorCommand::Cancel);
    EXPECT_EQ(EditorClickAt(editor, {250, 200}).command, EditorCommand::None);
    EXPECT_EQ(EditorClickAt(editor, {180, 30}).command, EditorCommand::None); // the title
    // This point lies on the lower-limit plus button. The click carries that button's id, which
    // ApplyEditorStep takes.
    const EditorClick step = EditorClickAt(editor, {310, 120});
    EXPECT_EQ(step.command, EditorCommand::Step);
    EXPECT_EQ(step.id, triggersetids::kLowerPlus);
}

TEST(TriggerGeometry, ItemsAndPanelAtTheUsersScales)
{
    using namespace triggerids;
    struct Panel {
        int deviceType;
        float scale;
        RECT rect; // x, y, x + width, y + height
        int font;
    };
    // Expected panel rects and font sizes are not one plain multiplication. Device 1's top of 41
    // becomes 61 at 1.5 but 21 at 0.5, so these numbers pin down the exact rounding.
    const Panel panels[] = {
        {1, 1.0f, {20, 41, 160, 90}, 13},      {1, 1.5f, {30, 61, 240, 134}, 19},    {1, 0.5f, {10, 21, 80, 46}, 6},
        {21, 1.25f, {25, 51, 200, 112}, 16},   {41, 2.0f, {40, 177, 320, 274}, 26},  {71, 0.75f, {15, 33, 120, 70}, 9},
        {71, 3.5f, {70, 151, 560, 320}, 45},   {75, 2.5f, {75, 161, 600, 342}, 47},  {121, 0.7111111f, {14, 31, 113, 66}, 9},
        {141, 0.75f, {18, 100, 153, 155}, 14}, {141, 1.5f, {37, 199, 307, 308}, 28}, {141, 0.5f, {12, 67, 102, 104}, 9},
    };
    for (const Panel& p : panels) {
        const InfoPanelPlace& place = TriggerLayoutFor(p.deviceType)->infoPanel;
        EXPECT_EQ(InfoPanelRect(place, p.scale), p.rect) << p.deviceType << " " << p.scale;
        EXPECT_EQ(InfoPanelFontSize(place, p.scale), p.font) << p.deviceType << " " << p.scale;
    }

    PageItems tullo = PageOf(1, 1.5f);
    // Compared with the unscaled close box {1218, 12, 1238, 37}, every edge is times 1.5. The
    // bottom, 37 × 1.5 = 55.5, lands on 55.
    EXPECT_EQ(FindItem(tullo, kCloseBox)->Rect, (RECT{1827, 18, 1857, 55}));
    EXPECT_EQ(FindKey(tullo, 1)->Rect, (RECT{187, 160, 255, 228}));
    EXPECT_EQ(FindItem(tullo, kTitle)->FontSize, 25);
    PageItems yelk = PageOf(71, 1.5f);
    EXPECT_EQ(FindKey(yelk, 1)->Rect, (RECT{127, 184, 187, 252}));
    EXPECT_EQ(FindItem(yelk, kReadCaption)->FontSize, 19);
    PageItems xuno = PageOf(75, 0.75f);
    EXPECT_EQ(FindKey(xuno, 1)->Rect, (RECT{98, 144, 145, 192}));
    EXPECT_EQ(FindItem(xuno, kTitle)->FontSize, 18);
    EXPECT_EQ(FindItem(xuno, kOkCaption)->FontSize, 14);
    PageItems nerva = PageOf(141, 0.75f);
    EXPECT_EQ(FindKey(nerva, 1)->Rect, (RECT{180, 140, 227, 187}));
    PageItems glent = PageOf(101, 1.5f);
    EXPECT_EQ(FindKey(glent, 1)->Rect, (RECT{123, 216, 187, 280}));
    PageItems unscaled = PageOf(1, 1.0f);
    EXPECT_EQ(FindItem(unscaled, kCloseBox)->Rect, (RECT{1218, 12, 1238, 37}));

    // The panel's background depends on the device type: 51 and 141 share one grey, and 71 has a
    // lighter one.
    EXPECT_EQ(InfoPanelBackground(51), RGB(20, 20, 20));
    EXPECT_EQ(InfoPanelBackground(141), RGB(20, 20, 20));
    EXPECT_EQ(InfoPanelBackground(71), RGB(35, 35, 35));
}

TEST(TriggerGeometry, MarksLitItemsFieldsAndGaugeBar)
{
    // The marks are 5 px strips along the key's bottom edge. The upper starts 8 px in from the
    // left and the lower ends 8 px in from the right, each 10 px wide.
    const TriggerMarks one = MarksFor({85, 123, 125, 168}, 1.0f);
    EXPECT_EQ(one.upper, (RECT{93, 163, 103, 168}));
    EXPECT_EQ(one.lower, (RECT{107, 163, 117, 168}));
    // At 1.5 the strips are 8 px tall and start 12 px in. The upper is 16 px wide and the lower 15
    // px, so rounding makes them differ.
    const TriggerMarks large = MarksFor({127, 184, 187, 252}, 1.5f);
    EXPECT_EQ(large.upper, (RECT{139, 244, 155, 252}));
    EXPECT_EQ(large.lower, (RECT{160, 244, 175, 252}));

    KeyItem key;
    key.Id = 130;
    key.KeyNumber = 31;
    key.Rect = {10, 10, 50, 50};
    KeyItem button = key;
    button.Id = triggerids::kReadButton;
    KeyItem caption = button;
    caption.Id = triggerids::kReadCaption;
    caption.TextOnly = true;
    // A plain key does not light when the point is over it. A button lights only while the point
    // is inside it, and a text-only caption does not light even under the point.
    EXPECT_FALSE(LitOnPage(key, {20, 20}));
    EXPECT_TRUE(LitOnPage(button, {20, 20}));
    EXPECT_FALSE(LitOnPage(button, {60, 20}));
    EXPECT_FALSE(LitOnPage(caption, {20, 20}));
    key.Selected = true;
    // A selected key is lit wherever the point is.
    EXPECT_TRUE(LitOnPage(key, {60, 60}));

    // The editor at DialogScale 1.5.
    EXPECT_EQ(EditorFieldRect(0, 1.5f), (RECT{405, 128, 453, 153}));
    // The three fields share one column, 405 to 453, and are 25 px tall. The spacing between them
    // is not even: 128, 193, 241.
    EXPECT_EQ(EditorFieldRect(1, 1.5f), (RECT{405, 193, 453, 218}));
    EXPECT_EQ(EditorFieldRect(2, 1.5f), (RECT{405, 241, 453, 266}));
    EXPECT_EQ(EditorFieldFontSize(1.5f), 19);
    std::array<KeyItem, kTriggerEditorSlots> editor{};
    FillLayout(kTriggerEditorLayout, 1, editor);
    ScaleDialogItems(editor, 1.5f);
    // At the same scale the editor's title and captions get different sizes, 25 and 16.
    EXPECT_EQ(FindItem(editor, triggersetids::kTitle)->FontSize, 25);
    EXPECT_EQ(FindItem(editor, triggersetids::kUpperCaption)->FontSize, 16);

    // The bar always spans x 179 to 189. Its top and bottom follow the upper and lower limits for
    // the device type.
    EXPECT_EQ(GaugeBar({8, 35, 0}, 71), (RECT{179, 106, 189, 146}));
    EXPECT_EQ(GaugeBar({6, 20, 0}, 121), (RECT{179, 106, 189, 136}));
    // When the upper is not below the lower, there is no bar at all.
    EXPECT_EQ(GaugeBar({20, 20, 0}, 1), std::nullopt);
    EXPECT_EQ(GaugeBar({30, 10, 0}, 1), std::nullopt);
    // Points far out of range still give a bar, from 94 to 154.
    EXPECT_EQ(GaugeBar({-5, 90, 0}, 1), (RECT{179, 94, 189, 154}));
}
