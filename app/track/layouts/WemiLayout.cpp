#include "app/track/layouts/TrackFrames.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/trigger/layouts/WemiKeys.h"

namespace {

// The rapid trigger page's keys 46 pixels lower.
constexpr auto kKeys = ShiftedKeys(kWemiTriggerKeys, 0, 46);

} // namespace

constinit const LayoutSpec kWemiTrackLayout{
    .head = trackframe::kLargeFrame,
    .keys = kKeys,
    .keyFields = trackframe::kKeyFields,
};
