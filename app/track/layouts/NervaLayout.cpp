#include "app/track/layouts/TrackFrames.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/trigger/layouts/NervaKeys.h"

namespace {

// The rapid trigger page's keys 71 pixels lower; after key 89 one slot
// stays empty, so keys 90-108 take slots 93-111.
constexpr auto kKeys = WithEmptySlotAfter(ShiftedKeys(kNervaTriggerKeys, 0, 71), 89);

} // namespace

constinit const LayoutSpec kNervaTrackLayout{
    .head = trackframe::kEnlargedLargeFrame,
    .keys = kKeys,
    .keyFields = trackframe::kKeyFields,
};
