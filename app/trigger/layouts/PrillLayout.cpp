/*
 * Prill's rapid trigger page: the large canvas with its Track caption shifted, plain frame texts,
 * unlabelled keys and the short colour scale.
 */
#include "app/trigger/layouts/PrillKeys.h"
#include "app/trigger/layouts/TriggerColours.h"
#include "app/trigger/layouts/TriggerFrames.h"

namespace {

using namespace triggerframe;

constexpr auto kFrame = FrameRows(kLargeCanvasCaption576, kPlainTexts, false);

} // namespace

// Upper points 0.6–2.4 mm, lower 0.8–2.6 mm, inside the short scale's run.
constinit const TriggerLayout kPrillTriggerLayout{
    .spec = {.head = kFrame, .keys = kPrillTriggerKeys, .keyFields = {.labels = false, .tips = false}},
    .infoPanel = {20, 88, 140, 48, 13},
    .range = {6, 24, 8, 26},
    .colours = &kShortTriggerColours,
};
