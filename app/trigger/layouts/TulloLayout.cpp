/*
 * Tullo's rapid trigger page: the large canvas as it stands, every frame item named with tips,
 * labelled and tipped keys, and the long colour scale.
 */
#include "app/trigger/layouts/TriggerColours.h"
#include "app/trigger/layouts/TriggerFrames.h"
#include "app/trigger/layouts/TulloKeys.h"

namespace {

using namespace triggerframe;

constexpr auto kFrame = FrameRows(kLargeCanvas, kNamedTexts, true);

} // namespace

// Points 0.6–3.4 mm up and 0.8–3.6 mm down.
constinit const TriggerLayout kTulloTriggerLayout{
    .spec = {.head = kFrame, .keys = kTulloTriggerKeys, .keyFields = {.labels = true, .tips = true}},
    .infoPanel = {20, 40, 140, 48, 13},
    .range = {6, 34, 8, 36},
    .colours = &kLongTriggerColours,
};
