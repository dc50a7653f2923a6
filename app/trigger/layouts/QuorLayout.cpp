/*
 * Quor's rapid trigger page: Tullo's large canvas with the Track button and caption moved, every
 * frame item named with tips, labelled and tipped keys, and the long colour scale.
 */
#include "app/trigger/layouts/QuorKeys.h"
#include "app/trigger/layouts/TriggerColours.h"
#include "app/trigger/layouts/TriggerFrames.h"

namespace {

using namespace triggerframe;

// Tullo's frame with the Track button and its caption elsewhere.
constexpr FrameRects kQuorCanvas =
    WithRows(WithRows(kLargeCanvas, kTrackButtonSlot, std::to_array<RECT>({{552, 43, 716, 79}})), kTrackCaptionSlot,
             std::to_array<RECT>({{580, 53, 716, 79}}));

constexpr auto kFrame = FrameRows(kQuorCanvas, kNamedTexts, true);

} // namespace

// Same InfoPanel place, range and colours as Tullo's; only the Track places and the keys differ.
constinit const TriggerLayout kQuorTriggerLayout{
    .spec = {.head = kFrame, .keys = kQuorTriggerKeys, .keyFields = {.labels = true, .tips = true}},
    .infoPanel = {20, 40, 140, 48, 13},
    .range = {6, 34, 8, 36},
    .colours = &kLongTriggerColours,
};
