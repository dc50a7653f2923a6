#include "app/track/layouts/TrackFrames.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/trigger/layouts/JarvKeys.h"

namespace {

// The rapid trigger page's keys 50 pixels lower.
constexpr auto kKeys = ShiftedKeys(kJarvTriggerKeys, 0, 50);

} // namespace

constinit const LayoutSpec kJarvTrackLayout{
    .head = trackframe::kSmallFrame,
    .keys = kKeys,
    .keyFields = trackframe::kKeyFields,
};
