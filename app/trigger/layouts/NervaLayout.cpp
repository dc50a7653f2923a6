/*
 * Builds Nerva's rapid trigger page layout from the enlarged large canvas and texts, its 108 keys
 * with neither labels nor tips, and the short colours.
 */
#include "app/trigger/layouts/NervaKeys.h"
#include "app/trigger/layouts/TriggerColours.h"
#include "app/trigger/layouts/TriggerFrames.h"

namespace {

using namespace triggerframe;

constexpr auto kFrame = FrameRows(kEnlargedLargeCanvas, kEnlargedTexts, false);

} // namespace

// Constant-initialised, so no startup ordering can expose it unset.
constinit const TriggerLayout kNervaTriggerLayout{
    .spec = {.head = kFrame, .keys = kNervaTriggerKeys, .keyFields = {.labels = false, .tips = false}},
    .infoPanel = {25, 132, 180, 72, 19},
    .range = {6, 24, 8, 26},
    .colours = &kShortTriggerColours,
};
