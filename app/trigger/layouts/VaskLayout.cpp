/*
 * Vask's rapid trigger page: the large canvas with its Track button and caption moved, every frame
 * item named with tips, Tullo's first 87 keys shifted right, and the long colour scale.
 */
#include "app/trigger/layouts/TriggerColours.h"
#include "app/trigger/layouts/TriggerFrames.h"
#include "app/trigger/layouts/VaskKeys.h"

namespace {

using namespace triggerframe;

// Tullo's frame with the Track button and its caption elsewhere.
constexpr FrameRects kVaskCanvas =
    WithRows(WithRows(kLargeCanvas, kTrackButtonSlot, std::to_array<RECT>({{545, 43, 709, 79}})), kTrackCaptionSlot,
             std::to_array<RECT>({{580, 53, 716, 79}}));

constexpr auto kFrame = FrameRows(kVaskCanvas, kNamedTexts, true);

} // namespace

// Same range and colours as Tullo's, but the InfoPanel sits at top 88 instead of 40.
constinit const TriggerLayout kVaskTriggerLayout{
    .spec = {.head = kFrame, .keys = kVaskTriggerKeys, .keyFields = {.labels = true, .tips = true}},
    .infoPanel = {20, 88, 140, 48, 13},
    .range = {6, 34, 8, 36},
    .colours = &kLongTriggerColours,
};
