/*
 * Builds Oska's rapid trigger page layout, with Glent's frame and info panel but Nerva's range and
 * the short colours.
 */
#include "app/trigger/layouts/OskaKeys.h"
#include "app/trigger/layouts/TriggerColours.h"
#include "app/trigger/layouts/TriggerFrames.h"

namespace {

using namespace triggerframe;

constexpr auto kFrame = FrameRows(kSmallCanvas, kPlainTexts, false);

} // namespace

// Constant-initialised, so no startup ordering can expose it unset.
constinit const TriggerLayout kOskaTriggerLayout{
    .spec = {.head = kFrame, .keys = kOskaTriggerKeys, .keyFields = {.labels = false, .tips = false}},
    .infoPanel = {20, 43, 140, 48, 13},
    .range = {6, 24, 8, 26},
    .colours = &kShortTriggerColours,
};
