/*
 * Assembles the Xuno's rapid trigger page from an enlarged small-canvas frame, the Xuno keys
 * without labels or tips, its InfoPanel place, range and the long mark colours.
 */
#include "app/trigger/layouts/TriggerColours.h"
#include "app/trigger/layouts/TriggerFrames.h"
#include "app/trigger/layouts/XunoKeys.h"

namespace {

using namespace triggerframe;

constexpr auto kFrame = FrameRows(kEnlargedSmallCanvas, kEnlargedTexts, false);

} // namespace

// The range matches EditorRangeFor's first band, so the editor and the page agree for those types.
constinit const TriggerLayout kXunoTriggerLayout{
    .spec = {.head = kFrame, .keys = kXunoTriggerKeys, .keyFields = {.labels = false, .tips = false}},
    .infoPanel = {30, 64, 210, 72, 19},
    .range = {8, 37, 10, 38},
    .colours = &kLongTriggerColours,
};
