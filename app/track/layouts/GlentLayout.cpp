#include "app/track/layouts/TrackFrames.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/trigger/layouts/GlentKeys.h"

namespace {

// The rapid trigger page's keys 44 pixels lower.
constexpr auto kKeys = ShiftedKeys(kGlentTriggerKeys, 0, 44);

} // namespace

constinit const LayoutSpec kGlentTrackLayout{
    .head = trackframe::kSmallFrame,
    .keys = kKeys,
    .keyFields = trackframe::kKeyFields,
};
