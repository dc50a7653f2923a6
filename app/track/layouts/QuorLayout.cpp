#include "app/track/layouts/TrackFrames.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/trigger/layouts/QuorKeys.h"

namespace {

// The rapid trigger page's keys 45 pixels lower.
constexpr auto kKeys = ShiftedKeys(kQuorTriggerKeys, 0, 45);

} // namespace

constinit const LayoutSpec kQuorTrackLayout{
    .head = trackframe::kLargeFrame,
    .keys = kKeys,
    .keyFields = trackframe::kKeyFields,
};
