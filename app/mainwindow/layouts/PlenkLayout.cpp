/*
 * Assembles kPlenkLayout, which MainLayoutFor picks for device types 9 to 14.
 */
#include "app/mainwindow/layouts/FullCanvas.h"
#include "app/mainwindow/layouts/MainLayouts.h"
#include "app/mainwindow/layouts/PlenkKeys.h"

namespace {

using namespace mainframe;

constexpr auto kFrame = TwoLayerFrame(kCounterCaptionAt752, kLegend336);

} // namespace

// Its rect ends at 654, a pixel lower than Tullo's and Ravo's.
constinit const MainLayoutSpec kPlenkLayout = MainLayout(kFrame, kPlenkKeys, {27, 506, 1250, 654});
