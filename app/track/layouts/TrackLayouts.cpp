#include "app/track/layouts/TrackLayout.h"

#include <array>

namespace {

struct Choice {
    int upTo; // the highest DeviceType of the block
    const LayoutSpec* layout;
};

// Ascending; the first block whose bound holds the type wins, so every type
// up to 4 is Tullo's and the gaps between families have no page.
constexpr auto kChoices = std::to_array<Choice>({
    {4, &kTulloTrackLayout},
    {20, nullptr},
    {24, &kQuorTrackLayout},
    {40, nullptr},
    {44, &kWemiTrackLayout},
    {50, nullptr},
    {54, &kVaskTrackLayout},
    {70, nullptr},
    {74, &kYelkTrackLayout},
    {78, &kXunoTrackLayout},
    {90, nullptr},
    {94, &kJarvTrackLayout},
    {100, nullptr},
    {104, &kGlentTrackLayout},
    {120, nullptr},
    {124, &kOskaTrackLayout},
    {130, nullptr},
    {134, &kPrillTrackLayout},
    {140, nullptr},
    {144, &kNervaTrackLayout},
});

} // namespace

const LayoutSpec* TrackLayoutFor(int deviceType)
{
    for (const Choice& choice : kChoices)
        if (deviceType <= choice.upTo)
            return choice.layout;
    return nullptr;
}
