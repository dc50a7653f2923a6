#include "app/track/layouts/TrackFrames.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/trigger/layouts/TulloKeys.h"

namespace {

// The rapid trigger page's keys 46 pixels lower; after key 89 one slot
// stays empty, so keys 90-108 take slots 93-111.
constexpr auto kKeys = WithEmptySlotAfter(ShiftedKeys(kTulloTriggerKeys, 0, 46), 89);

} // namespace

constinit const LayoutSpec kTulloTrackLayout{
    .head = trackframe::kLargeFrame,
    .keys = kKeys,
    .keyFields = trackframe::kKeyFields,
};
