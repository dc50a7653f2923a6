/*
 * Builds the fourteen backlight layouts at compile time and picks one by DeviceType through
 * BacklightGroupFor. Each layout pairs a canvas and its sixteen frame rows with a group's key
 * table. The early groups use captions-only frame rows and bare keys, while the later ones carry
 * labels and tips on every item. kAll lists the layouts in group order, so the group number
 * indexes it directly.
 */
#include "app/backlight/layouts/BacklightLayouts.h"

#include "app/backlight/layouts/BacklightGroups.h"
#include "app/backlight/layouts/DruskBacklightKeys.h"
#include "app/backlight/layouts/GlentBacklightKeys.h"
#include "app/backlight/layouts/JarvBacklightKeys.h"
#include "app/backlight/layouts/KemroBacklightKeys.h"
#include "app/backlight/layouts/MipoBacklightKeys.h"
#include "app/backlight/layouts/NervaBacklightKeys.h"
#include "app/backlight/layouts/OskaBacklightKeys.h"
#include "app/backlight/layouts/PrillBacklightKeys.h"
#include "app/backlight/layouts/QuorBacklightKeys.h"
#include "app/backlight/layouts/TulloBacklightKeys.h"
#include "app/backlight/layouts/VaskBacklightKeys.h"
#include "app/backlight/layouts/WemiBacklightKeys.h"
#include "app/backlight/layouts/XunoBacklightKeys.h"
#include "app/backlight/layouts/YelkBacklightKeys.h"

#include <array>

namespace backlight {

namespace {

// The first layouts store only the keys' numbers and rectangles; the later
// ones also their names and tips, and labels and tips on every frame item.
constexpr KeyFields kBareKeys{.labels = false, .tips = false};
constexpr KeyFields kNamedKeys{.labels = true, .tips = true};

// Each row set is built once at namespace scope. The layouts keep spans into these arrays, so the
// arrays must outlive every layout.
constexpr auto kLargeRows = FrameRows(kLargeCanvas.frame, FrameTexts::CaptionsOnly);
constexpr auto kSmallRows = FrameRows(kSmallCanvas.frame, FrameTexts::CaptionsOnly);
constexpr auto kEnlargedRows = FrameRows(kEnlargedCanvas.frame, FrameTexts::CaptionsOnly);
constexpr auto kSmallNamedRows = FrameRows(kSmallCanvas.frame, FrameTexts::Everything);
constexpr auto kPrillRows = FrameRows(kPrillCanvas.frame, FrameTexts::Everything);
constexpr auto kNervaRows = FrameRows(kNervaCanvas.frame, FrameTexts::Everything);

// Nerva leaves the slot after key 89 at the defaults.
constexpr auto kNervaSlots = WithEmptySlotAfter(kNervaBacklightKeys, 89);

// The layout keeps the canvas's address and spans into head and keys rather than copies, and takes
// its font size from the canvas.
constexpr BacklightLayout Layout(const char* name, const BacklightCanvas& canvas, std::span<const LayoutRow> head,
                                 std::span<const LayoutKey> keys, KeyFields keyFields)
{
    return {name, &canvas, {.head = head, .keys = keys, .fontSize = canvas.fontSize, .keyFields = keyFields}};
}

// constinit makes each layout constant-initialized, so the layouts are ready before any dynamic
// initializer could ask for one.
constinit const BacklightLayout kTullo = Layout("Tullo", kLargeCanvas, kLargeRows, kTulloBacklightKeys, kBareKeys);
constinit const BacklightLayout kQuor = Layout("Quor", kLargeCanvas, kLargeRows, kQuorBacklightKeys, kBareKeys);
constinit const BacklightLayout kMipo = Layout("Mipo", kLargeCanvas, kLargeRows, kMipoBacklightKeys, kBareKeys);
constinit const BacklightLayout kWemi = Layout("Wemi", kLargeCanvas, kLargeRows, kWemiBacklightKeys, kBareKeys);
constinit const BacklightLayout kVask = Layout("Vask", kLargeCanvas, kLargeRows, kVaskBacklightKeys, kBareKeys);
constinit const BacklightLayout kYelk = Layout("Yelk", kSmallCanvas, kSmallRows, kYelkBacklightKeys, kBareKeys);
constinit const BacklightLayout kXuno =
    Layout("Xuno", kEnlargedCanvas, kEnlargedRows, kXunoBacklightKeys, kBareKeys);
constinit const BacklightLayout kKemro =
    Layout("Kemro", kSmallCanvas, kSmallNamedRows, kKemroBacklightKeys, kNamedKeys);
constinit const BacklightLayout kJarv = Layout("Jarv", kSmallCanvas, kSmallNamedRows, kJarvBacklightKeys, kNamedKeys);
constinit const BacklightLayout kGlent =
    Layout("Glent", kSmallCanvas, kSmallNamedRows, kGlentBacklightKeys, kNamedKeys);
constinit const BacklightLayout kDrusk =
    Layout("Drusk", kSmallCanvas, kSmallNamedRows, kDruskBacklightKeys, kNamedKeys);
constinit const BacklightLayout kOska = Layout("Oska", kSmallCanvas, kSmallNamedRows, kOskaBacklightKeys, kNamedKeys);
constinit const BacklightLayout kPrill = Layout("Prill", kPrillCanvas, kPrillRows, kPrillBacklightKeys, kNamedKeys);
constinit const BacklightLayout kNerva = Layout("Nerva", kNervaCanvas, kNervaRows, kNervaSlots, kNamedKeys);

// The order must match the group numbers 0..13. For example, deviceType 20 falls in group 1 (20 <=
// 24), and kAll[1] is kQuor.
constexpr auto kAll = std::to_array<const BacklightLayout*, kBacklightGroups>(
    {&kTullo, &kQuor, &kMipo, &kWemi, &kVask, &kYelk, &kXuno, &kKemro, &kJarv, &kGlent, &kDrusk, &kOska, &kPrill,
     &kNerva});

} // namespace

const BacklightLayout* BacklightLayoutFor(int deviceType)
{
    const int group = BacklightGroupFor(deviceType);
    // Group -1 means deviceType is above 144 (150, for instance), and the caller gets null with no
    // items to fill.
    return group < 0 ? nullptr : kAll[static_cast<std::size_t>(group)];
}

std::span<const BacklightLayout* const> AllBacklightLayouts() { return kAll; }

int FillBacklightLayout(const BacklightLayout& layout, std::span<KeyItem> items)
{
    // No row depends on the variant: every type of a group gets the same items.
    return FillLayout(layout.spec, 1, items);
}

} // namespace backlight
