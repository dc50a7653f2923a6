#include "app/trigger/layouts/TriggerLayout.h"

#include <array>

namespace {

struct Choice {
    int upTo; // the highest DeviceType of the block
    const TriggerLayout* layout;
};

// Ascending; the first block whose bound holds the type wins, so every type
// up to 4 is Tullo's and the gaps between families have no page.
constexpr auto kChoices = std::to_array<Choice>({
    {4, &kTulloTriggerLayout},
    {20, nullptr},
    {24, &kQuorTriggerLayout},
    {40, nullptr},
    {44, &kWemiTriggerLayout},
    {50, nullptr},
    {54, &kVaskTriggerLayout},
    {70, nullptr},
    {74, &kYelkTriggerLayout},
    {78, &kXunoTriggerLayout},
    {90, nullptr},
    {94, &kJarvTriggerLayout},
    {100, nullptr},
    {104, &kGlentTriggerLayout},
    {120, nullptr},
    {124, &kOskaTriggerLayout},
    {130, nullptr},
    {134, &kPrillTriggerLayout},
    {140, nullptr},
    {144, &kNervaTriggerLayout},
});

} // namespace

const TriggerLayout* TriggerLayoutFor(int deviceType)
{
    for (const Choice& choice : kChoices)
        if (deviceType <= choice.upTo)
            return choice.layout;
    return nullptr;
}
