/*
 * Builds Glent's rapid trigger page layout from the small canvas, plain texts, its 68 keys with
 * neither labels nor tips, and the long colours.
 */
#include "app/trigger/layouts/GlentKeys.h"
#include "app/trigger/layouts/TriggerColours.h"
#include "app/trigger/layouts/TriggerFrames.h"

namespace {

using namespace triggerframe;

constexpr auto kFrame = FrameRows(kSmallCanvas, kPlainTexts, false);

} // namespace

// constinit requires constant initialisation, so the layout is ready before any dynamic
// initialiser reads it.
constinit const TriggerLayout kGlentTriggerLayout{
    .spec = {.head = kFrame, .keys = kGlentTriggerKeys, .keyFields = {.labels = false, .tips = false}},
    .infoPanel = {20, 43, 140, 48, 13},
    .range = {6, 34, 8, 36},
    .colours = &kLongTriggerColours,
};
