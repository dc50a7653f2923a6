/*
 * Builds the multi-key selection dialog's fourteen layouts at compile time and picks one by device
 * type. Each layout pairs a canvas frame with the four frame rows made from that frame and with a
 * group's key table. Most groups use their backlight key table; Mipo and Yelk use their own
 * multi-select tables, and Tullo uses a copy with an empty slot after key 89. kAll lists the
 * layouts in group order, so the group index from BacklightGroupFor selects a layout directly, and
 * filling passes the chosen spec to FillLayout.
 */
#include "app/backlight/layouts/MultiSelectLayouts.h"

#include "app/backlight/MultiSelectIds.h"
#include "app/backlight/layouts/BacklightGroups.h"
#include "app/backlight/layouts/DruskBacklightKeys.h"
#include "app/backlight/layouts/GlentBacklightKeys.h"
#include "app/backlight/layouts/JarvBacklightKeys.h"
#include "app/backlight/layouts/KemroBacklightKeys.h"
#include "app/backlight/layouts/MipoMultiSelectKeys.h"
#include "app/backlight/layouts/NervaBacklightKeys.h"
#include "app/backlight/layouts/OskaBacklightKeys.h"
#include "app/backlight/layouts/PrillBacklightKeys.h"
#include "app/backlight/layouts/QuorBacklightKeys.h"
#include "app/backlight/layouts/TulloBacklightKeys.h"
#include "app/backlight/layouts/VaskBacklightKeys.h"
#include "app/backlight/layouts/WemiBacklightKeys.h"
#include "app/backlight/layouts/XunoBacklightKeys.h"
#include "app/backlight/layouts/YelkMultiSelectKeys.h"

namespace backlight {

namespace {

// Fields follow MultiSelectCanvas: close box, Set Color button, title, caption, font size. On the
// large canvas the caption (570..682 by 53..80) lies inside the button (570..682 by 46..80). A
// click on the caption therefore reaches the button, because the button's row is listed first.
constexpr MultiSelectCanvas kLargeFrame{
    &kLargeCanvas, {1205, 9, 1238, 45}, {570, 46, 682, 80}, {550, 13, 702, 45}, {570, 53, 682, 80}, 13};
// The small frame keeps the caption inside the button in the same way: 355..502 by 58..82 within
// 350..502 by 48..82.
constexpr MultiSelectCanvas kSmallFrame{
    &kSmallCanvas, {815, 9, 848, 45}, {350, 48, 502, 82}, {350, 15, 502, 47}, {355, 58, 502, 82}, 13};
// The enlarged frame has larger rectangles and a font size of 19 instead of 13. Its caption,
// 580..707 by 87..123, still lies inside the button.
constexpr MultiSelectCanvas kEnlargedFrame{
    &kEnlargedCanvas, {1227, 18, 1257, 48}, {580, 72, 707, 123}, {525, 19, 753, 67}, {580, 87, 707, 123}, 19};
// Nerva's caption reaches 13 px below its button.
constexpr MultiSelectCanvas kNervaFrame{
    &kNervaCanvas, {1827, 18, 1857, 56}, {870, 69, 1010, 120}, {825, 20, 1053, 68}, {870, 82, 1010, 133}, 19};

// Only the button sets textOnly explicitly. The title and caption keep ItemText's default for that
// field.
constexpr ItemText kSelectButtonText{.zh = "设置", .en = "Set Color", .textOnly = false, .tip = "tip"};
constexpr ItemText kSelectTitleText{.zh = "多键设置面板", .en = "Set Multi Key", .tip = "tip"};
constexpr ItemText kSelectCaptionText{.zh = "设置", .en = "Set Color", .tip = "tip"};

// Close box, Set Color button, title, caption: the slot order every layout
// starts with.
constexpr std::array<LayoutRow, 4> SelectFrameRows(const MultiSelectCanvas& canvas)
{
    // The row order is also the order SelectClickAt walks. If the caption row came before the
    // button row, a click on the caption would stop at the caption instead of reaching the button.
    return {{
        {multiselect::kCloseBox, canvas.closeBox, &kCloseBoxText},
        {multiselect::kSetColorButton, canvas.setColorButton, &kSelectButtonText},
        {multiselect::kTitle, canvas.title, &kSelectTitleText},
        {multiselect::kSetColorCaption, canvas.setColorCaption, &kSelectCaptionText},
    }};
}

// Each frame gets one rows array. Layouts that share a frame also share that array through their
// head span.
constexpr auto kLargeRows = SelectFrameRows(kLargeFrame);
constexpr auto kSmallRows = SelectFrameRows(kSmallFrame);
constexpr auto kEnlargedRows = SelectFrameRows(kEnlargedFrame);
constexpr auto kNervaRows = SelectFrameRows(kNervaFrame);

// The 108-key picture leaves the slot after key 89 at the defaults; Nerva's
// keys follow one another without a gap.
constexpr auto kTulloSlots = WithEmptySlotAfter(kTulloBacklightKeys, 89);

// The spec holds spans and a canvas pointer rather than copies. It is only built from the
// namespace-scope arrays and frames here, which outlive every use. The font size comes from the
// canvas, and each key item asks for both its label and its tip.
constexpr MultiSelectLayout Layout(const char* name, const MultiSelectCanvas& canvas, std::span<const LayoutRow> head,
                                   std::span<const LayoutKey> keys)
{
    return {name,
            &canvas,
            {.head = head, .keys = keys, .fontSize = canvas.fontSize, .keyFields = {.labels = true, .tips = true}}};
}

// Because of constinit, every layout is fully built before any dynamic initialisation can call
// MultiSelectLayoutFor. Tullo, Quor, Mipo, Wemi, Vask and Prill use the large frame. Yelk, Kemro,
// Jarv, Glent, Drusk and Oska use the small frame. Xuno uses the enlarged frame, and Nerva uses
// its own.
constinit const MultiSelectLayout kTullo = Layout("Tullo", kLargeFrame, kLargeRows, kTulloSlots);
constinit const MultiSelectLayout kQuor = Layout("Quor", kLargeFrame, kLargeRows, kQuorBacklightKeys);
constinit const MultiSelectLayout kMipo = Layout("Mipo", kLargeFrame, kLargeRows, kMipoMultiSelectKeys);
constinit const MultiSelectLayout kWemi = Layout("Wemi", kLargeFrame, kLargeRows, kWemiBacklightKeys);
constinit const MultiSelectLayout kVask = Layout("Vask", kLargeFrame, kLargeRows, kVaskBacklightKeys);
constinit const MultiSelectLayout kYelk = Layout("Yelk", kSmallFrame, kSmallRows, kYelkMultiSelectKeys);
constinit const MultiSelectLayout kXuno = Layout("Xuno", kEnlargedFrame, kEnlargedRows, kXunoBacklightKeys);
constinit const MultiSelectLayout kKemro = Layout("Kemro", kSmallFrame, kSmallRows, kKemroBacklightKeys);
constinit const MultiSelectLayout kJarv = Layout("Jarv", kSmallFrame, kSmallRows, kJarvBacklightKeys);
constinit const MultiSelectLayout kGlent = Layout("Glent", kSmallFrame, kSmallRows, kGlentBacklightKeys);
constinit const MultiSelectLayout kDrusk = Layout("Drusk", kSmallFrame, kSmallRows, kDruskBacklightKeys);
constinit const MultiSelectLayout kOska = Layout("Oska", kSmallFrame, kSmallRows, kOskaBacklightKeys);
constinit const MultiSelectLayout kPrill = Layout("Prill", kLargeFrame, kLargeRows, kPrillBacklightKeys);
constinit const MultiSelectLayout kNerva = Layout("Nerva", kNervaFrame, kNervaRows, kNervaBacklightKeys);

// The position of each entry must match the group number BacklightGroupFor returns, because that
// number is used as the index without any lookup.
constexpr auto kAll = std::to_array<const MultiSelectLayout*, kBacklightGroups>(
    {&kTullo, &kQuor, &kMipo, &kWemi, &kVask, &kYelk, &kXuno, &kKemro, &kJarv, &kGlent, &kDrusk, &kOska, &kPrill,
     &kNerva});

} // namespace

const MultiSelectLayout* MultiSelectLayoutFor(int deviceType)
{
    // A negative group means no layout, which gives null. Any other value is used as an index with
    // no upper bound check, so it must stay below kBacklightGroups.
    const int group = BacklightGroupFor(deviceType);
    return group < 0 ? nullptr : kAll[static_cast<std::size_t>(group)];
}

// The span views kAll, which has static storage, so callers may keep it.
std::span<const MultiSelectLayout* const> AllMultiSelectLayouts() { return kAll; }

int FillMultiSelectLayout(const MultiSelectLayout& layout, std::span<KeyItem> items)
{
    // No row depends on the variant: every type of a group gets the same items.
    return FillLayout(layout.spec, 1, items);
}

} // namespace backlight
