#include "app/track/layouts/TrackFrames.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/trigger/layouts/PrillKeys.h"

namespace {

// The rapid trigger page's keys 46 pixels lower.
constexpr auto kKeys = ShiftedKeys(kPrillTriggerKeys, 0, 46);

} // namespace

constinit const LayoutSpec kPrillTrackLayout{
    .head = trackframe::kLargeFrame,
    .keys = kKeys,
    .keyFields = trackframe::kKeyFields,
};
