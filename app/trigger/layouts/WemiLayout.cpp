/*
 * Assembles the Wemi's rapid trigger page from a large-canvas frame with named texts, the Wemi
 * keys with labels and tips, its InfoPanel place, range and the long mark colours.
 */
#include "app/trigger/layouts/TriggerColours.h"
#include "app/trigger/layouts/TriggerFrames.h"
#include "app/trigger/layouts/WemiKeys.h"

namespace {

using namespace triggerframe;

constexpr auto kFrame = FrameRows(kLargeCanvasCaption576, kNamedTexts, true);

} // namespace

// The range matches what EditorRangeFor returns for any type outside its two special bands.
constinit const TriggerLayout kWemiTriggerLayout{
    .spec = {.head = kFrame, .keys = kWemiTriggerKeys, .keyFields = {.labels = true, .tips = true}},
    .infoPanel = {20, 88, 140, 48, 13},
    .range = {6, 34, 8, 36},
    .colours = &kLongTriggerColours,
};
