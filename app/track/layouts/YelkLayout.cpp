/*
 * Pairs Yelk's small-canvas frame with its written-out tracking-page keys and the shared key
 * fields.
 */
#include "app/track/layouts/TrackFrames.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/track/layouts/YelkTrackKeys.h"

constinit const LayoutSpec kYelkTrackLayout{
    .head = trackframe::kSmallFrame,
    .keys = kYelkTrackKeys,
    .keyFields = trackframe::kKeyFields,
};
