/*
 * Assembles kVaskLayout, which MainLayoutFor picks for device types 45 to 54.
 */
#include "app/mainwindow/layouts/FullCanvas.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/layouts/VaskKeys.h"

namespace {

using namespace mainframe;

// Ublo puts these keys on a two-layer frame instead.
constexpr auto kFrame = ThreeLayerFrame(kLegend336);

} // namespace

constinit const MainLayoutSpec kVaskLayout = MainLayout(kFrame, kVaskKeys, {27, 506, 1250, 653});
