#include "app/mainwindow/layouts/FullCanvas.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/layouts/VaskKeys.h"

namespace {

using namespace mainframe;

// Vask's keys, but key 66 (right Shift) is one pixel wider.
constexpr auto kKeys = WithRows(kVaskKeys, 66, std::to_array<LayoutKey>({{"Shift", {794, 367, 910, 414}}}));

constexpr auto kFrame = TwoLayerFrame(kCounterCaptionAt750, kLegend336);

} // namespace

constinit const MainLayoutSpec kUbloLayout = MainLayout(kFrame, kKeys, {27, 506, 1250, 653});
