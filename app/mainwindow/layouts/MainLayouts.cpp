#include "app/mainwindow/layouts/MainLayouts.h"

namespace {

struct LayoutBound {
    int upTo; // the highest DeviceType that runs the layout
    const MainLayoutSpec* layout;
};

// In ascending order; a DeviceType between two families takes the next
// family up, and 0 and negatives take the first.
constexpr LayoutBound kLayoutBounds[] = {
    {4, &kTulloLayout},
    {8, &kRavoLayout},
    {14, &kPlenkLayout},
    {24, &kQuorLayout},
    {34, &kMipoLayout},
    {44, &kWemiLayout},
    {54, &kVaskLayout},
    {58, &kUbloLayout},
    {64, &kLuskLayout},
    {74, &kYelkLayout},
    {78, &kXunoLayout},
    {84, &kKemroLayout},
    {94, &kJarvLayout},
    {98, &kHoskLayout},
    {104, &kGlentLayout},
    {108, &kFyroLayout},
    {114, &kDruskLayout},
    {124, &kOskaLayout},
    {134, &kPrillLayout},
    {144, &kNervaLayout},
};

} // namespace

const MainLayoutSpec* MainLayoutFor(int deviceType)
{
    for (const auto& bound : kLayoutBounds)
        if (deviceType <= bound.upTo)
            return bound.layout;
    return nullptr;
}
